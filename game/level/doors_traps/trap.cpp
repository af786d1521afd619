/*
 * Fires a block by raising the gravity scale of its body, after switching on its sprite if asked
 * to.
 */
#include "game/level/doors_traps/trap.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void Trap::describe(engine::TypeBuilder<Trap>& t) {
    t.field("trapID", &Trap::trapID);
}

void Trap::ActivateTrap(bool reveal) {
    // A reveal without a sprite view returns before the gravity is touched, so that block does not
    // drop.
    if (reveal) {
        auto* sprite = get<engine::SpriteView>();
        if (!sprite) {
            engine::log::warning("Trap not found");
            return;
        }
        sprite->setEnabled(true);
    }
    auto* body = get<engine::Body>();
    if (!body) {
        engine::log::warning("Trap not found");
        return;
    }
    body->setGravityScale(50);
}

} // namespace game
