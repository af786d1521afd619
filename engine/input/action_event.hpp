#pragma once
// What an action handler receives: the action, the phase raised and the value at that moment.
#include "engine/core/vec.hpp"

namespace engine {

class InputAction;

enum class ActionPhase { Started, Performed, Canceled };

struct ActionEvent {
    InputAction* action = nullptr;
    ActionPhase phase = ActionPhase::Started;
    Vec2 value;
    bool vector = false; // the action's value is a 2D vector

    Vec2 readVec2() const { return value; }
    // A 2D value reads as its length.
    float readFloat() const { return vector ? value.length() : value.x; }
    bool started() const { return phase == ActionPhase::Started; }
    bool performed() const { return phase == ActionPhase::Performed; }
    bool canceled() const { return phase == ActionPhase::Canceled; }
};

const char* phaseName(ActionPhase phase);

} // namespace engine
