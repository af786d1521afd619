/*
 * Casts sight rays forward and back over the melee range, turns to a hero found on them and stores
 * him as the target. Evaluate gathers the hits and distances first, because CheckRays judges from
 * those fields and casts nothing itself. When sight is lost, a timer decides how long the stored
 * target still counts.
 */
#include "game/enemies/archers/check_enemy_in_fov_melee_range_archer.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/trees/goblins_archer.hpp"

namespace game {

using BehaviorTree::NodeState;

int CheckEnemyInFOVMeleeRangeArcher::_playerLayerMask = 1024;

namespace {
// Acting on a lost target stops this long before it is forgotten.
constexpr float kGiveUpBefore = 5;
constexpr float kSightMemory = 20;

// Returns a pointer into the given vector, valid only until the next ray query refills it.
const engine::Hit* heroAmong(const std::vector<engine::Hit>& hits) {
    for (const engine::Hit& h : hits)
        if (h.object && h.object->hasTag("PlayerOne")) return &h;
    return nullptr;
}
} // namespace

// The range is taken once here, with 3 as the fallback without a host; the rays use the host's
// current value instead.
CheckEnemyInFOVMeleeRangeArcher::CheckEnemyInFOVMeleeRangeArcher(engine::Object& transform)
    : ArcherLeaf(transform), fovRange(_archer ? _archer->fovRangeMelee : 3) {}

NodeState CheckEnemyInFOVMeleeRangeArcher::Evaluate() {
    if (IsDead()) return state;
    if (!_archer) return state = NodeState::FAILURE;
    engine::Object* hero = heroBody();
    if (!hero) return state = NodeState::FAILURE;

    const float range = _archer->fovRangeMelee;
    const engine::Vec2 self = _transform->position().xy();
    Dist = std::abs(self.x - hero->position().x);
    const engine::Vec2 ahead{_transform->localScale().x, 0};
    const auto heroLayer = engine::QueryFilter::of({static_cast<uint32_t>(_playerLayerMask)});
    engine::Physics& physics = engine::physics();
    physics.rayAll(self, ahead, range, heroLayer, frontPlayerCheckColliders);
    physics.rayAll(self, -ahead, range, heroLayer, backPlayerCheckColliders);
    distanceToWall = wallDistanceTowards(hero->position(), range);

    // Read before CheckRays can store a new target, so a first sighting succeeds without a step,
    // and the approach starts at the next evaluation at the earliest.
    t = target();
    const bool seen = CheckRays();
    if (!t) return state = seen ? NodeState::SUCCESS : NodeState::FAILURE;
    if (seen) {
        if (Dist > fovRange) {
            const engine::Vec3 p = _transform->position();
            moveTowards({t->position().x, p.y, p.z}, _archer->speed * frameTime());
        }
        return state = NodeState::SUCCESS;
    }
    timeSeeingPlayer -= frameTime();
    if (timeSeeingPlayer <= 0) {
        forgetTarget();
        return state = NodeState::FAILURE;
    }
    // After a refill to 20 seconds, 12 left still succeeds, while 4 left fails with the target
    // still stored, until zero clears it.
    return state = timeSeeingPlayer > kGiveUpBefore ? NodeState::SUCCESS : NodeState::FAILURE;
}

bool CheckEnemyInFOVMeleeRangeArcher::CheckRays() {
    const engine::Hit* hit = heroAmong(frontPlayerCheckColliders);
    if (!hit) hit = heroAmong(backPlayerCheckColliders);
    if (!hit) return false;
    const engine::Vec2 self = _transform->position().xy();
    // The hero may be exactly as far as the ground and still count as seen; with no ground on the
    // ray the limit is 100.
    if ((hit->point - self).length() > distanceToWall) return false;
    if (firstSeen) {
        firstSeen = false;
        playClip(_archer->goblinSees);
    }
    engine::Object& seen = *hit->object;
    _transform->setLocalScale({seen.position().x > self.x ? 1.f : -1.f, 1, 1});
    timeSeeingPlayer = kSightMemory;
    engine::log::info("Player Seen and SET Success");
    root().SetData("target", &seen);
    setBool("Walking", true);
    return true;
}

} // namespace game
