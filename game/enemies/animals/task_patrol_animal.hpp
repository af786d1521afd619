#pragma once
// The animal's wander: back and forth, walking while calm and running while aggressive, pausing at
// random and at walls and traps, turning with a pause at the end of its ground and away from a hero it
// bumps into. A calm animal's hurt object is off.
#include "game/enemies/animals/animal_leaf.hpp"

namespace game {

class TaskPatrolAnimal : public AnimalLeaf {
public:
    explicit TaskPatrolAnimal(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    engine::Ref<engine::Object> _hurtP;
    float _waitTime = 1;
    float _waitCounter = 0;
    bool _waiting = false;
    bool noPatrol = false;

private:
    void turnWithPause();
    void ChangeDirection();
};

} // namespace game
