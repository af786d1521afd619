/*
 * Turns collision between the hero's body and the scene's mushrooms off and on, driven by the
 * global bounce count. begin() collects the mushrooms once, so one created later is not covered,
 * while the hero and his controller are looked up again in frame() for as long as they are
 * missing.
 */
#include "game/level/platforms/spring_mush_manager.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/mushroom_behave_jump.hpp"

namespace game {

using G = GlobalVarsInGame;

void SpringMushManager::begin() {
    for (MushroomBehaveJump* m : world().findAll<MushroomBehaveJump>())
        mushroomBehaveJump.emplace_back(m);
    pcontroller = world().findFirst<PlayersController>();
    pOne = world().findFirst<PlayerOneScript>();
}

void SpringMushManager::ignoreMushrooms(bool on) {
    engine::Collider* hero = pOne ? pOne->object().findInChildren<engine::Collider>() : nullptr;
    if (!hero) return;
    for (const engine::Ref<MushroomBehaveJump>& m : mushroomBehaveJump)
        if (m)
            if (auto* own = m->solid()) engine::physics().ignorePair(*hero, *own, on);
}

void SpringMushManager::frame() {
    if (!pOne) pOne = world().findFirst<PlayerOneScript>();
    if (!pcontroller) pcontroller = world().findFirst<PlayersController>();
    // The flag limits the pair calls to the moments of change. Counts 1 and 2 match neither
    // branch, so they keep whichever state is current.
    if (G::shroomsCount > 2 && !alreadyIgnored) {
        ignoreMushrooms(true);
        alreadyIgnored = true;
    } else if (G::shroomsCount == 0 && alreadyIgnored) {
        ignoreMushrooms(false);
        alreadyIgnored = false;
    }
    // Cleared after the checks above, so collisions come back on the frame after the landing.
    if (pcontroller && pcontroller->isGrounded) G::shroomsCount = 0;
}

} // namespace game
