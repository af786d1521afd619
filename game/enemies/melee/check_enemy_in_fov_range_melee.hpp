#pragma once
// The sighting leaf of the melee trees: short rays ahead and behind on the hero's layer notice him
// unless ground stands nearer; the first sighting of the enemy's life plays its cry. A hero once noticed
// stays noticed (under "target" on the root) until another leaf forgets him.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/physics/hit.hpp"
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class CheckEnemyInFOVRangeMelee : public MeleeLeaf {
public:
    explicit CheckEnemyInFOVRangeMelee(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;

    // The hero's layer (10).
    static int _playerLayerMask;
    bool firstSeen = true;
    engine::Ref<engine::Object> t;
    // Copied from the host on every evaluation.
    float fovRange = 0;
    std::shared_ptr<engine::Clip> enemySees;
    bool isRider = false;
    bool isSteppingBack = false;

private:
    void copyTuning();
    std::vector<engine::Hit> front_, back_; // this evaluation's rays, kept for the next
};

} // namespace game
