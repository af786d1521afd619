#pragma once
// Interactive rebinding from the control-settings panels: the listed actions of a working copy of the
// input set are rebound one after another, each to the next control the player presses that is not a
// keyboard or mouse control nor the gamepad's start or select; a cancel action stops the sequence.
// Rebindings live in the working copy only and are not stored.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class InputSet;
class RebindOperation;
struct ActionEvent;
} // namespace engine

namespace game {

class ControlRebinding : public engine::Component {
public:
    // The input set to copy, by resource name (e.g. "Input/PlayerOneInputAction").
    std::string defaultInputActions;
    // "Map/Action" names of the working copy's actions to rebind, in order.
    std::vector<std::string> actionsToRebind;
    // "Map/Action" of the set that cancels a running rebinding; it listens on a copy of its own, so it
    // stays live while the working copy is disabled.
    std::string cancelAction;

    std::unique_ptr<engine::InputSet> inputActions;
    bool rebinding = false;
    std::shared_ptr<engine::RebindOperation> rebindingOperation;

    ControlRebinding();
    ControlRebinding(const ControlRebinding& other);
    ~ControlRebinding() override;

    static void describe(engine::TypeBuilder<ControlRebinding>& t);
    void begin() override;
    void destroyed() override;

    void StartRebinding();
    void CancelRebinding(const engine::ActionEvent& context);

private:
    void rebindNext();
    void finish();

    std::unique_ptr<engine::InputSet> cancelSet_;
    size_t next_ = 0; // the next listed action to rebind
};

} // namespace game
