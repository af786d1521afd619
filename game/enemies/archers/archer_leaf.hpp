#pragma once
// What the archer's own leaves add to the melee leaves: the host, the hero's current body (looked up
// again once the one held is gone) and the ground ray that tells whether a point is hidden behind ground.
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class GoblinsArcher;
class PlayerOneScript;

class ArcherLeaf : public MeleeLeaf {
protected:
    explicit ArcherLeaf(engine::Object& transform);

    // The distance the ground ray reports when it meets nothing.
    static constexpr float kNoWall = 100;

    // The hero's current body, or null between his death and his respawn.
    engine::Object* heroBody();
    // |hit.x - own x| of a ray on "Ground" toward the point, or kNoWall without a hit.
    float wallDistanceTowards(engine::Vec3 point, float length) const;
    // Moves toward the point by at most `step`, on the z = 0 plane.
    void moveTowards(engine::Vec3 point, float step);

    engine::Ref<PlayerOneScript> _playerOneScript;
};

} // namespace game
