/*
 * Carries a plunger from flight to wall step to debris. While it flies, frame judges the latest
 * wall probe, calls Stick if it met a wall, and otherwise casts a new probe for the next frame to
 * judge. Once stuck, it comes down through FallByItself when its timer runs out, while nearby harm
 * or a later shot goes through GameManager's UnplugPlunger. Nothing here clears alreadystucked, so
 * a plunger sticks at most once.
 */
#include "game/hero/projectiles/player_plunger.hpp"

#include <array>
#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/projectiles/projectile_targets.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Closer than this, the body has not moved since its start and gives no direction.
constexpr float kNoMove = 0.00001f;
} // namespace

void PlayerPlunger::describe(engine::TypeBuilder<PlayerPlunger>& t) {
    t.field("testing", &PlayerPlunger::testing)
        .field("hitD", &PlayerPlunger::hitD)
        .field("allMasks", &PlayerPlunger::allMasks)
        .field("detectionRange", &PlayerPlunger::detectionRange)
        .field("hitSource", &PlayerPlunger::hitSource)
        .field("timeToUnplug", &PlayerPlunger::timeToUnplug)
        .field("platEffector", &PlayerPlunger::platEffector)
        .field("plungerRight", &PlayerPlunger::plungerRight);
}

void PlayerPlunger::begin() {
    gM = world().findFirst<GameManager>();
    playerOne = world().findFirst<PlayerOneScript>();
    rB = get<engine::Body>();
    animator = get<engine::StateAnimator>();
    // This number is how UnplugPlunger is told which plunger is meant: plunger 5 asks for number 3
    // to come down, leaving 4 and 5.
    plungerNum = ++G::acumulatedPlungers;
    if (gM) {
        gM->plungersInGame.emplace_back(&object());
        if (G::acumulatedPlungers > ProjectileCaps::kMaxPlungers) gM->DeleteFirstPlunger();
        // The plunger shot two before this one falls: at most two stay in the walls.
        if (G::acumulatedPlungers > 2) gM->UnplugPlunger(plungerNum - 2);
    }
    if (testing && rB && playerOne) {
        const engine::Vec2 toHero = (playerOne->object().position().xy() - object().position().xy()).normalised();
        rB->applyForce(toHero * kTestPush);
    }
    // The starting point from which frame() works out the direction of flight.
    previousPosition = rB ? rB->position() : object().position().xy();
    engine::log::info("no collision with player");
    playerColliders = ProjectileTargets::HeroColliders(world());
    ProjectileTargets::IgnoreBetween(playerColliders, ProjectileTargets::CollidersOf(object()), true);
    // Nothing has moved yet, so the first probe takes its direction from the template's setting.
    moveDirection = plungerRight ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
    CastWallProbe();
}

void PlayerPlunger::CastWallProbe() {
    if (!hitD) {
        // An empty hit reads as no wall in frame(); an old one left here could make the plunger
        // stick to a surface it has passed.
        hit = {};
        return;
    }
    hit = engine::physics().rayFirst(hitD->position().xy(), moveDirection, kWallProbe);
}

void PlayerPlunger::frame() {
    if (!isStuck && !alreadystucked) {
        // The angle is taken from straight up: a wall's normal (1, 0) gives 90 and passes, a floor
        // gives 0 and a ceiling 180. With the tolerance of 10, normals from 80 to 100 degrees
        // hold.
        if (hit && hit.object && hit.object->hasTag("Ground") &&
            std::fabs(engine::mathf::angle(engine::Vec2{0, 1}, hit.normal) - 90) <= kWallTolerance)
            Stick();
        if (!isStuck) {
            const engine::Vec2 now = rB ? rB->position() : object().position().xy();
            // Measured from the start of the flight, as previousPosition is not moved on: from (0,
            // 0) to (3, 4) the direction is (0.6, 0.8).
            const engine::Vec2 d = now - previousPosition;
            moveDirection = d.length() <= kNoMove ? engine::Vec2{} : d.normalised();
            CastWallProbe();
        }
    }
    if (isStuck && !unplugged) {
        stuckTime += static_cast<float>(app().clock().frameDt());
        if (stuckTime > timeToUnplug) FallByItself();
    }
    bool anythingNear = false;
    // harmNear stands first in the condition because it also fills anythingNear, which the turning
    // below needs even when the plunger is not plugged.
    if (harmNear(anythingNear) && isPlugged && gM) gM->UnplugPlunger(plungerNum);
    if (!anythingNear && !hasHit && rB) {
        const engine::Vec2 v = rB->velocity();
        if (v.x != 0 || v.y != 0) object().setEulerZ(engine::mathf::atan2Deg(v.y, v.x));
    }
}

bool PlayerPlunger::harmNear(bool& anythingNear) const {
    // Set before the early return, so a plunger without a probe object counts as having nothing
    // near and still turns with its flight.
    anythingNear = false;
    if (!hitD) return false;
    std::array<engine::Collider*, 16> found{};
    const int n =
        engine::physics().circleInto(hitD->position().xy(), detectionRange, engine::QueryFilter::of(allMasks), found);
    bool harm = false;
    for (int i = 0; i < n; ++i) {
        const engine::Object& o = found[static_cast<size_t>(i)]->object();
        // The plunger's own colliders may lie within range and must not count as neighbours.
        if (&o == &object()) continue;
        anythingNear = true;
        if (o.hasTag("Hurt")) harm = true;
    }
    return harm;
}

void PlayerPlunger::Stick() {
    // Drops the flight angle, so the step is level whatever way the plunger came in.
    object().setRotation(engine::Quat{});
    if (animator) animator->setTriggerParam("isStuck");
    isStuck = true;
    isPlugged = true;
    alreadystucked = true;
    if (platEffector) platEffector->setEnabled(true);
    // A static body is not moved by gravity or by the hero's weight, so the step holds.
    if (rB) rB->setType(engine::BodyType::Static);
    // Stuck, it is a step: the hero stands on it.
    ProjectileTargets::IgnoreBetween(playerColliders, ProjectileTargets::CollidersOf(object()), false);
    engine::log::info("return collision");
}

void PlayerPlunger::FallByItself() {
    if (animator) animator->setTriggerParam("fall");
    engine::log::info("fall");
    // Dynamic again, so gravity can pull it down.
    if (rB) rB->setType(engine::BodyType::Dynamic);
    if (platEffector) platEffector->setEnabled(false);
    isPlugged = false;
    stuckTime = 0;
    // isStuck stays true after the fall, so this flag is what keeps the timer in frame() from
    // calling here again.
    unplugged = true;
    object().setLayer(engine::Layers::index("Remains"));
}

void PlayerPlunger::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject) return;
    if (col.velocityDelta.length() > ProjectileTargets::kMinSpeed && col.otherObject->hasTag("Crate"))
        ProjectileTargets::BreakOrOpen(*col.otherObject);
    if (!hasHit && hitSource && hitSource->live()) hitSource->play();
    // Set after the sound test, so the first contact is heard and later ones are not; it also ends
    // the turning along the flight.
    hasHit = true;
}

void PlayerPlunger::triggerBegin(engine::Collider& other) {
    // Slow contact, such as that of a plunger at rest in a wall, sets off no triggers.
    if (!rB || rB->speed() <= ProjectileTargets::kMinSpeed) return;
    ProjectileTargets::TouchTrigger(other.object(), leverActivated);
}

} // namespace game
