/*
 * Passes the animation state's events on to the ShootManager or SkeletonShield of the animated
 * object, with hasCalledPushPlayer limiting the shove to one per visit.
 */
#include "game/enemies/trees/attack2_anim_behaviours.hpp"

#include "engine/core/object.hpp"
#include "game/enemies/trees/shoot_manager.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/enemies/trees/skeleton_shield.hpp"

namespace game {

void Attack2AnimBehaviours::configure(const engine::HookSettings& settings) {
    pushPointNormalizedTime = settings.getFloat("pushPointNormalizedTime", pushPointNormalizedTime);
}

void Attack2AnimBehaviours::enter(engine::StateContext& ctx) {
    if (auto* shots = ctx.object.get<ShootManager>()) shots->DelayShootForAnim();
}

void Attack2AnimBehaviours::update(engine::StateContext& ctx, float normalisedTime) {
    if (!ctx.object.get<SkeletonMelee>()) return;
    _skeletonShield = ctx.object.findInChildren<SkeletonShield>();
    // At the default 0.5, an update at 0.48 does nothing, one at 0.52 pushes, and later ones stop
    // at the flag.
    if (hasCalledPushPlayer || normalisedTime < pushPointNormalizedTime || !_skeletonShield) return;
    hasCalledPushPlayer = true;
    _skeletonShield->PushPlayer();
}

void Attack2AnimBehaviours::exit(engine::StateContext&) {
    // Without this reset the next visit would not push.
    hasCalledPushPlayer = false;
}

} // namespace game
