/*
 * Switches collision between one hero collider and one bomb collider, off in begin and back on
 * kPassThrough seconds after ThrowedBomb. The delay starts with that call, not with the bomb's
 * creation, so a bomb still held stays passable.
 */
#include "game/hero/projectiles/no_collide_temp.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void NoCollideTemp::describe(engine::TypeBuilder<NoCollideTemp>& t) {
    t.method("ThrowedBomb", &NoCollideTemp::ThrowedBomb)
        .method("ActivateColliderAgain", &NoCollideTemp::ActivateColliderAgain);
}

void NoCollideTemp::begin() {
    ignoreHero(true);
}

void NoCollideTemp::ignoreHero(bool ignore) {
    // Looked up again while empty, so a hero missing at begin can still be found by the later
    // call.
    if (!playerOne)
        if (engine::Ref<PlayerOneScript> body = world().findFirst<PlayerOneScript>()) playerOne = &body->object();
    if (!playerOne) return;
    auto* heroCollider = playerOne->get<engine::Collider>();
    auto* own = findInChildren<engine::Collider>(true);
    if (!heroCollider || !own) return;
    engine::physics().ignorePair(*heroCollider, *own, ignore);
}

void NoCollideTemp::ThrowedBomb() {
    callLater("ActivateColliderAgain", kPassThrough);
}

void NoCollideTemp::ActivateColliderAgain() {
    ignoreHero(false);
}

} // namespace game
