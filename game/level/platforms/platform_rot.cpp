/*
 * Keeps the body fully frozen until the hero first touches it, then holds only its position, which
 * leaves it free to turn.
 */
#include "game/level/platforms/platform_rot.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"

namespace game {

void PlatformRot::begin() {
    rB = get<engine::Body>();
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeAll);
}

void PlatformRot::collisionBegin(const engine::Collision& col) {
    if (!rB || !col.otherObject || !col.otherObject->hasTag("PlayerOne")) return;
    rB->setConstraints(engine::BodyConstraints::FreezePosition);
}

} // namespace game
