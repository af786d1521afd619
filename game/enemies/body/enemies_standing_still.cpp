/*
 * Contacts with the hero set two flags, and the frame step turns one of them into the body's
 * constraints. Beginning and continuing contacts share one check; the end of contact clears both
 * flags. The freeze therefore holds from the first matching contact until the hero lets go, even
 * if later contacts no longer match.
 */
#include "game/enemies/body/enemies_standing_still.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"

namespace game {

namespace {
bool fromHero(const engine::Collision& c) {
    return c.other && c.other->object().hasTag("PlayerOne");
}
} // namespace

void EnemiesStandingStill::describe(engine::TypeBuilder<EnemiesStandingStill>& t) {
    using E = EnemiesStandingStill;
    t.field("wallsMask", &E::wallsMask)
        .field("startYwallInfo", &E::startYwallInfo)
        .field("wallInfoBackwards", &E::wallInfoBackwards)
        .field("pushThreshold", &E::pushThreshold);
}

void EnemiesStandingStill::begin() {
    rayCheckers = get<RayCastsCheckers>();
    rB = get<engine::Body>();
}

void EnemiesStandingStill::frame() {
    if (!rB) return;
    // Rewritten every frame, so constraints set on this body elsewhere last only until this runs
    // again.
    rB->setConstraints(standStill ? engine::BodyConstraints::FreezeXRotation : engine::BodyConstraints::FreezeRotation);
}

void EnemiesStandingStill::collisionBegin(const engine::Collision& collision) {
    pushed(collision);
}

void EnemiesStandingStill::collisionStay(const engine::Collision& collision) {
    pushed(collision);
}

void EnemiesStandingStill::pushed(const engine::Collision& collision) {
    if (!fromHero(collision) || !rayCheckers || !rayCheckers->isGround) return;
    // Raised before the wall test, so the touch is reported in the open as well.
    playerIsTouching = true;
    const engine::Object& self = object();
    const engine::Vec3 at = self.position();
    // The enemy's own left: flipping by scale turns the sprite, not this axis.
    const engine::Vec2 right = self.right().xy();
    const engine::Vec2 from{at.x, at.y - startYwallInfo};
    const engine::Hit wall =
        engine::physics().rayFirst(from, -right, wallInfoBackwards, engine::QueryFilter::of(wallsMask));
    if (!wall || collision.pointCount == 0) return;
    const engine::Vec2 p = collision.point();
    // How far the contact lies toward the enemy's left. With right (1, 0), the enemy at x 5 and
    // the contact at 4.7, it is 0.3 and passes the default 0.1; a contact at 5.3 gives -0.3 and
    // does not.
    if (-engine::Vec2::dot(right, p - at.xy()) > pushThreshold) standStill = true;
}

void EnemiesStandingStill::collisionEnd(const engine::Collision& collision) {
    if (!fromHero(collision)) return;
    standStill = false;
    playerIsTouching = false;
}

} // namespace game
