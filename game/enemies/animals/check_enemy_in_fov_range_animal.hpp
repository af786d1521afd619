#pragma once
// The aggressive animal's sight: it switches the hurt object on, and spots the hero along its front and
// back rays unless ground stands between them. A stored target keeps it succeeding however far he goes.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/physics/hit.hpp"
#include "game/enemies/animals/animal_leaf.hpp"

namespace game {

class CheckEnemyInFOVRangeAnimal : public AnimalLeaf {
public:
    explicit CheckEnemyInFOVRangeAnimal(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    // The layers in which the hero is found.
    static int _playerLayerMask;
    bool firstSeen = true;
    engine::Ref<engine::Object> _hurtP;
    float fovRange = 0;
    std::shared_ptr<engine::Clip> enemySees;
    engine::Ref<engine::Object> t;

private:
    std::vector<engine::Hit> front_, back_; // this evaluation's rays, kept for the next
};

} // namespace game
