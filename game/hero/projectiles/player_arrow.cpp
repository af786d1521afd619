/*
 * Takes an arrow through three stages: fresh and untagged, armed as "Hurt", then spent as "Arrow"
 * on the "Remains" layer. The first solid hit sets hasHit, which ends turning and trigger effects,
 * and spent_ marks the end of the short delay that follows. Spending removes this component but
 * not its object, which stays behind as debris and is not taken off GameManager's list here.
 */
#include "game/hero/projectiles/player_arrow.hpp"

#include <array>

#include "engine/audio/sound_source.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/projectiles/projectile_targets.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// Whether anything but the projectile itself lies on the layers within range of the probe.
bool somethingNear(const engine::Object& self, const engine::Object& probe, float range, engine::LayerMask mask) {
    std::array<engine::Collider*, 8> found{};
    const int n = engine::physics().circleInto(probe.position().xy(), range, engine::QueryFilter::of(mask), found);
    // Compared by object rather than by collider, so none of the projectile's own colliders counts
    // as an obstacle.
    for (int i = 0; i < n; ++i)
        if (&found[static_cast<size_t>(i)]->object() != &self) return true;
    return false;
}

} // namespace

void PlayerArrow::describe(engine::TypeBuilder<PlayerArrow>& t) {
    t.field("hitD", &PlayerArrow::hitD)
        .field("allMasks", &PlayerArrow::allMasks)
        .field("detectionRange", &PlayerArrow::detectionRange)
        .field("hitSource", &PlayerArrow::hitSource);
}

void PlayerArrow::begin() {
    gM = world().findFirst<GameManager>();
    playerOne = world().findFirst<PlayerOneScript>();
    rB = get<engine::Body>();
    object().setTag("Untagged");
    startRoutine(ArmAfterDelay());
    // The number counts this arrow too, so the cap test lets the arrow numbered kMaxArrows pass
    // and calls DeleteFirstArrow from the next one on.
    arrowNum = ++G::acumulatedArrows;
    if (gM) {
        gM->arrowsInGame.emplace_back(&object());
        if (G::acumulatedArrows > ProjectileCaps::kMaxArrows) gM->DeleteFirstArrow();
    }
    heroColliders_ = ProjectileTargets::HeroColliders(world());
    ProjectileTargets::IgnoreBetween(heroColliders_, {engine::Ref<engine::Collider>(get<engine::Collider>())}, true);
}

engine::Routine PlayerArrow::ArmAfterDelay() {
    co_await engine::waitGame(kArmDelay);
    object().setTag("Hurt");
}

void PlayerArrow::frame() {
    if (hasHit || !rB) return;
    // Close to an obstacle the arrow keeps its last angle, so a velocity changed by the contact
    // does not swing it round.
    if (hitD && somethingNear(object(), *hitD, detectionRange, allMasks)) return;
    const engine::Vec2 v = rB->velocity();
    // A zero velocity has no direction, and its angle of 0 would snap the arrow level. Otherwise
    // the angle follows the flight: a velocity of (3, 3) gives 45 degrees.
    if (v.x == 0 && v.y == 0) return;
    object().setEulerZ(engine::mathf::atan2Deg(v.y, v.x));
}

void PlayerArrow::CheckHeadShot(engine::Object& other) {
    ProjectileTargets::CheckHeadShot(other);
}

void PlayerArrow::collisionBegin(const engine::Collision& col) {
    if (hasHit || !col.otherObject) return;
    engine::Object& other = *col.otherObject;
    // Crates alone are passed on here, and only for a hit harder than kMinSpeed, measured by the
    // change of velocity in the collision.
    if (col.velocityDelta.length() > ProjectileTargets::kMinSpeed && other.hasTag("Crate"))
        ProjectileTargets::BreakOrOpen(other);
    CheckHeadShot(other);
    if (hitSource && hitSource->live()) hitSource->play();
    startRoutine(SpendAfterDelay());
    // From here on collisionBegin returns at its first line, so the head-shot check and the sound
    // belong to the first hit alone.
    hasHit = true;
}

void PlayerArrow::collisionStay(const engine::Collision&) {
    // Resting against something keeps the spending going; the first to finish spends the arrow.
    if (hasHit && !spent_) startRoutine(SpendAfterDelay());
}

void PlayerArrow::triggerBegin(engine::Collider& other) {
    if (hasHit) return;
    engine::Object& o = other.object();
    // Stands before the speed test, so a head shot is checked at any speed, while the other
    // triggers need more than kMinSpeed.
    CheckHeadShot(o);
    if (!rB || rB->speed() <= ProjectileTargets::kMinSpeed) return;
    ProjectileTargets::TouchTrigger(o, leverActivated);
}

engine::Routine PlayerArrow::SpendAfterDelay() {
    co_await engine::waitGame(kSpendDelay);
    // Tested after the wait, not before it: several routines may be waiting together, and those
    // that wake later must find the work done.
    if (spent_) co_return;
    spent_ = true;
    object().setTag("Arrow");
    // Spent, it lies in the hero's way again and the sword can knock it about.
    if (engine::Collider* first = ProjectileTargets::HeroFirstCollider(world()))
        if (auto* own = get<engine::Collider>()) engine::physics().ignorePair(*first, *own, false);
    object().setLayer(engine::Layers::index("Remains"));
    // Last, since it removes the component this routine works on.
    world().destroy(this);
}

} // namespace game
