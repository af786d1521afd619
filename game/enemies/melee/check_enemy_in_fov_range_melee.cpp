/*
 * Notices the hero and puts his body under "target" on the root, where the other melee leaves find
 * it. Each evaluation refreshes the tuning, casts rays both ways for the hero and for ground, and
 * then compares distances. A target already kept there answers SUCCESS whatever the rays say.
 */
#include "game/enemies/melee/check_enemy_in_fov_range_melee.hpp"

#include <cmath>
#include <vector>

#include "engine/core/project.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

// A mask with one bit set, 1 shifted left by 10, and not the layer's number.
int CheckEnemyInFOVRangeMelee::_playerLayerMask = 1024;

namespace {
constexpr float kNoGround = 100;

// Returns the first hit tagged "PlayerOne", skipping other objects on his layer, or null when
// there is none.
engine::Object* heroAmong(const std::vector<engine::Hit>& hits) {
    for (const engine::Hit& h : hits)
        if (h.object && h.object->hasTag("PlayerOne")) return h.object;
    return nullptr;
}
} // namespace

CheckEnemyInFOVRangeMelee::CheckEnemyInFOVRangeMelee(engine::Object& transform) : MeleeLeaf(transform) {}

void CheckEnemyInFOVRangeMelee::copyTuning() {
    if (_goblin) {
        fovRange = _goblin->fovRange;
        isRider = _goblin->isRider;
        isSteppingBack = _goblin->isSteppingBack;
        enemySees = _goblin->goblinSees;
    } else if (_skeleton) {
        fovRange = _skeleton->fovRange;
        isRider = false;
        enemySees = _skeleton->skeletonSees;
    }
    if (isRider && !isSteppingBack) setAnimatorSpeed(1);
}

NodeState CheckEnemyInFOVRangeMelee::Evaluate() {
    copyTuning();
    if (IsDead()) return state;

    engine::Physics& physics = engine::physics();
    const engine::Vec2 self = _transform->position().xy();
    // The sign of the x scale is the facing, so this points forward and its negative points
    // behind.
    const engine::Vec2 ahead{_transform->localScale().x, 0};
    const auto heroLayer = engine::QueryFilter::of({static_cast<uint32_t>(_playerLayerMask)});
    const auto ground = engine::QueryFilter::of(engine::Layers::mask({"Ground"}));
    const std::vector<engine::Hit>& front = front_;
    const std::vector<engine::Hit>& back = back_;
    physics.rayAll(self, ahead, fovRange, heroLayer, front_);
    physics.rayAll(self, -ahead, fovRange, heroLayer, back_);
    const engine::Hit groundAhead = physics.rayFirst(self, ahead, fovRange, ground);
    const engine::Hit groundBehind = physics.rayFirst(self, -ahead, fovRange, ground);
    const float b = groundAhead ? std::abs(groundAhead.point.x - self.x) : kNoGround;
    const float d = groundBehind ? std::abs(groundBehind.point.x - self.x) : kNoGround;

    t = target();
    if (t) return state = NodeState::SUCCESS;

    engine::Object* hero = heroAmong(front);
    // The hits in front come first; those behind are searched only when the front gives no hero.
    if (!hero) hero = heroAmong(back);
    if (!hero) return state = NodeState::FAILURE;

    const float u = (hero->position().xy() - self).length();
    const bool facing = _rayCastsCheckers && _rayCastsCheckers->FaceingPlayer();
    // Ground behind matters only when the sensors do not report facing him. With the hero 4 ahead,
    // ground 6 ahead and 2 behind, 6 is not below 4 and the 2 is ignored, so he is noticed.
    if (b < u || (d < u && !facing)) return state = NodeState::FAILURE;

    if (firstSeen) {
        firstSeen = false;
        playClip(enemySees);
    }
    // It must be the root, since forgetTarget clears the entry there.
    root().SetData("target", hero);
    setBool(isRider ? "Running" : "Walking", true);
    return state = NodeState::SUCCESS;
}

} // namespace game
