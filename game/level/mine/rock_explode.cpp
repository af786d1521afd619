/*
 * Bursts the rock group on contact with the ridden trolley: it plays the sound, spawns one pebble
 * per template and removes its own object. At start it also hands its position to the game
 * manager, since the object itself no longer exists once it has burst.
 */
#include "game/level/mine/rock_explode.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/level/mine/add_force.hpp"
#include "game/level/mine/mine_roles.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void RockExplode::describe(engine::TypeBuilder<RockExplode>& t) {
    t.field("pebbles", &RockExplode::pebbles);
    t.method("Explode", &RockExplode::Explode);
}

void RockExplode::begin() {
    trolleyLayer = mine::trolleyLayer();
    soundManager = world().findFirst<SoundManager>();
    gameManager = world().findFirst<GameManager>();
    if (gameManager) gameManager->startingRocksPos = object().position().xy();
}

void RockExplode::triggerBegin(engine::Collider& other) {
    if (mine::isTaggedPlayerOneOn(other.object(), trolleyLayer)) Explode();
}
// Catches a trolley that was already inside the trigger when it became the ridden one, for which
// no new begin event would come.
void RockExplode::triggerStay(engine::Collider& other) {
    if (mine::isTaggedPlayerOneOn(other.object(), trolleyLayer)) Explode();
}

void RockExplode::Explode() {
    // The group is gone once it bursts; a second touch before its removal throws nothing more.
    if (exploded) return;
    exploded = true;
    if (soundManager) soundManager->Play("rocksAndColumnsSoft", false);
    const engine::Vec3 at = object().position();
    for (const engine::TemplateRef& pebble : pebbles) {
        // Every pebble starts unrotated at the group's own position; one that fails to spawn is
        // skipped and the rest still appear.
        engine::Object* p = engine::instantiate(world(), pebble, at, engine::Quat::identity());
        // A pebble whose template already carries its push gets no second one.
        if (p && !p->get<AddForce>()) p->add<AddForce>();
    }
    engine::log::info("The rocks on the line burst");
    world().destroy(&object());
}

} // namespace game
