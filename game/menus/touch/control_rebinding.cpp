/*
 * Lets the player assign new gamepad controls to a list of actions, one at a time. begin() makes
 * two separate copies of the default input set, one to rebind and one that only listens for
 * cancel. StartRebinding disables the first and rebindNext starts an operation whose completion
 * calls rebindNext again. Both the end of the list and a cancel lead to finish(), which enables
 * the set again.
 */
#include "game/menus/touch/control_rebinding.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_set.hpp"
#include "engine/input/rebind_operation.hpp"

namespace game {

using R = ControlRebinding;

// Only the configured names are copied; the input sets and a running operation belong to one
// instance, and begin() makes new sets for the copy.
ControlRebinding::ControlRebinding(const ControlRebinding& other)
    : engine::Component(other), defaultInputActions(other.defaultInputActions), actionsToRebind(other.actionsToRebind),
      cancelAction(other.cancelAction) {}

ControlRebinding::ControlRebinding() = default;
ControlRebinding::~ControlRebinding() = default;

void ControlRebinding::describe(engine::TypeBuilder<ControlRebinding>& t) {
    t.field("defaultInputActions", &R::defaultInputActions)
        .field("actionsToRebind", &R::actionsToRebind)
        .field("cancelAction", &R::cancelAction)
        .method("StartRebinding", &R::StartRebinding);
}

void ControlRebinding::begin() {
    std::string error;
    auto defaults = engine::InputSet::fromResource(app().settings().dataRoot, defaultInputActions, error);
    if (!defaults) {
        engine::log::error("ControlRebinding on '" + object().path() + "': " + error);
        return;
    }
    inputActions = defaults->clone();
    inputActions->enable();
    // A copy of its own keeps the cancel action working while StartRebinding has inputActions
    // disabled.
    cancelSet_ = defaults->clone();
    // Only this action is enabled, so the rest of the second set does not respond alongside the
    // first.
    if (engine::InputAction* cancel = cancelSet_->findAction(cancelAction)) {
        cancel->enable();
        cancel->subscribe(engine::ActionPhase::Performed, *this, &R::CancelRebinding);
    } else {
        engine::log::warning("ControlRebinding on '" + object().path() + "': no cancel action '" + cancelAction + "'");
    }
}

void ControlRebinding::destroyed() {
    // The operation's callback holds this component, so it is let go together with it.
    if (rebindingOperation) rebindingOperation->release();
    if (cancelSet_)
        if (engine::InputAction* cancel = cancelSet_->findAction(cancelAction)) {
            cancel->unsubscribe(engine::ActionPhase::Performed, *this, &R::CancelRebinding);
            cancel->disable();
        }
}

void ControlRebinding::StartRebinding() {
    // Ignored while a rebinding runs, or when begin() could not load the defaults.
    if (rebinding || !inputActions) return;
    inputActions->disable();
    next_ = 0;
    rebinding = true;
    rebindNext();
}

// The listed actions take their turn one after another; each completion starts the next.
void ControlRebinding::rebindNext() {
    // The index moves on before the lookup, so an unknown name is passed over and the callback
    // resumes at the next one. With A, B, C and no action B: A is rebound, B is logged, C starts,
    // and then next_ is 3 and finish() runs.
    while (next_ < actionsToRebind.size()) {
        const std::string& name = actionsToRebind[next_++];
        engine::InputAction* action = inputActions->findAction(name);
        if (!action) {
            engine::log::warning("ControlRebinding on '" + object().path() + "': no action '" + name + "'");
            continue;
        }
        if (rebindingOperation) rebindingOperation->release();
        rebindingOperation = app().module<engine::Input>().startRebind(*action);
        // Keyboard and mouse input cannot be picked, nor can the gamepad's start and select
        // buttons.
        rebindingOperation->excludeDevice("Keyboard")
            .excludeDevice("Mouse")
            .excludePath("<Gamepad>/start")
            .excludePath("<Gamepad>/select")
            .onDone([this](engine::RebindOperation& op) {
                engine::log::info("Rebound " + op.action()->fullName() + " to " + op.selectedPath());
                rebindNext();
            });
        // The operation now waits for input; the loop goes on from its callback.
        return;
    }
    // Reached at once when the list is empty or names no known action.
    finish();
}

void ControlRebinding::finish() {
    if (inputActions) inputActions->enable();
    if (rebindingOperation) rebindingOperation->release();
    rebindingOperation.reset();
    rebinding = false;
}

void ControlRebinding::CancelRebinding(const engine::ActionEvent&) {
    if (!rebinding) return;
    if (rebindingOperation) rebindingOperation->cancel();
    // With the index at the end, a further rebindNext would start nothing.
    next_ = actionsToRebind.size();
    finish();
}

} // namespace game
