#pragma once
// What one evaluation of a behaviour-tree node answers.
#include <cstdint>

namespace game::BehaviorTree {

enum class NodeState : std::int32_t {
    RUNNING = 0, // busy: the walk ends here for this frame
    SUCCESS = 1, // the condition holds or the action is done
    FAILURE = 2, // the condition does not hold or the action cannot go on
};

} // namespace game::BehaviorTree
