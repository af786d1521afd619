/*
 * Turns the readings of an action's bindings into one value and into started, performed and
 * canceled events. On each input phase update() calls evaluate(), which runs evaluateBinding() for
 * plain bindings and composite heads and keeps the strongest result; update() then compares it
 * with active_ and value_ and raises the phases that follow. enable() and disable() bracket this:
 * the first resets the state and may record a baseline to ignore, the second ends a press in
 * progress. The bindings themselves live in the ActionMap, and the action holds only indices into
 * that list.
 */
#include "engine/input/input_action.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/input/action_map.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_set.hpp"

namespace engine {

const char* phaseName(ActionPhase phase) {
    switch (phase) {
    case ActionPhase::Started:
        return "started";
    case ActionPhase::Performed:
        return "performed";
    case ActionPhase::Canceled:
        return "canceled";
    }
    return "";
}

namespace {
// Gives 0 when no application runs, which downThisFrame() and upThisFrame() read as "no frame
// recorded".
uint64_t currentFrame() {
    Application* app = Application::currentOrNull();
    return app ? app->clock().frameCount() : 0;
}
bool differs(Vec2 a, Vec2 b) {
    return a.x != b.x || a.y != b.y;
}
} // namespace

InputAction::InputAction(ActionMap& map, std::string name, ActionKind kind, std::string expectedControl,
                         bool checkInitialState)
    : map_(&map), name_(std::move(name)), kind_(kind), expectedControl_(std::move(expectedControl)),
      checkInitialState_(checkInitialState) {}

// A composite among the bindings makes the action a vector even when its expected control says
// otherwise; this also decides whether evaluate() keeps y and how magnitude() measures.
bool InputAction::isVector() const {
    if (expectedControl_ == "Vector2") return true;
    for (int i : bindingIndices_)
        if (map_->bindings()[static_cast<size_t>(i)].isComposite) return true;
    return false;
}

std::string InputAction::fullName() const {
    return map_->name() + "/" + name_;
}

InputBinding& InputAction::binding(int i) {
    // Two steps: i selects an entry of bindingIndices_, and that entry is the position in the
    // map's list. at() throws std::out_of_range on a bad i, so callers that take outside indices
    // check them first.
    return map_->bindings()[static_cast<size_t>(bindingIndices_.at(static_cast<size_t>(i)))];
}
const InputBinding& InputAction::binding(int i) const {
    return map_->bindings()[static_cast<size_t>(bindingIndices_.at(static_cast<size_t>(i)))];
}
int InputAction::indexOfMapBinding(int mapIndex) const {
    for (size_t i = 0; i < bindingIndices_.size(); ++i)
        if (bindingIndices_[i] == mapIndex) return static_cast<int>(i);
    return -1;
}

bool InputAction::applyOverride(int bindingIndex, std::string path) {
    if (bindingIndex < 0 || bindingIndex >= bindingCount()) return false;
    InputBinding& b = binding(bindingIndex);
    // A composite head has no control of its own; its parts are rebound one by one through their
    // own indices.
    if (b.isComposite) return false;
    b.overridePath = std::move(path);
    // Evaluation reads the resolved address, not the path, so a changed path has no effect until
    // resolve() runs.
    b.resolve();
    return true;
}
void InputAction::removeOverride(int bindingIndex) {
    if (bindingIndex < 0 || bindingIndex >= bindingCount()) return;
    InputBinding& b = binding(bindingIndex);
    b.overridePath.reset();
    b.resolve();
}
void InputAction::removeAllOverrides() {
    for (int i = 0; i < bindingCount(); ++i)
        removeOverride(i);
}

void InputAction::enable() {
    if (enabled_) return;
    enabled_ = true;
    active_ = false;
    value_ = {};
    // track() can attach the set to the running Input, so it has to come before input() is asked
    // for.
    map_->set().track();
    Input* input = map_->set().input();
    // With no Input there is nothing to take a baseline from, so the action starts without
    // waiting.
    if (checkInitialState_ || !input) {
        waitForChange_ = false;
        return;
    }
    // Without the initial check, what is already actuated at enable does not count until it changes.
    baseline_ = evaluate(*input);
    waitForChange_ = baseline_.x != 0 || baseline_.y != 0;
}

void InputAction::disable() {
    if (!enabled_) return;
    enabled_ = false;
    waitForChange_ = false;
    value_ = {};
    if (active_) {
        // Cleared before raising, so a handler that polls held() during the canceled event already
        // sees the released state.
        active_ = false;
        canceledFrame_ = currentFrame();
        raise(ActionPhase::Canceled, {});
    }
}

bool InputAction::downThisFrame() const {
    // The frame fields start at 0, so the first test keeps an action that never started from
    // matching frame 0.
    return startedFrame_ != 0 && startedFrame_ == currentFrame();
}
bool InputAction::upThisFrame() const {
    return canceledFrame_ != 0 && canceledFrame_ == currentFrame();
}

void InputAction::raise(ActionPhase phase, Vec2 value) {
    ActionEvent e{this, phase, value, isVector()};
    handlers(phase).dispatch(e, [&] { return "'" + fullName() + "' " + phaseName(phase); });
}

// Reads the binding at i and, for a composite head, also consumes the parts after it: i is left on
// the last part used, so the caller's own increment lands on the next independent binding.
Vec2 InputAction::evaluateBinding(const Input& input, int& i) const {
    const std::vector<InputBinding>& all = map_->bindings();
    const InputBinding& b = all[static_cast<size_t>(bindingIndices_[static_cast<size_t>(i)])];
    if (!b.isComposite) {
        if (!b.address) return {};
        Vec2 v = input.readVector(*b.address);
        // Only a whole gamepad stick goes through the 2D processors, which keep its direction.
        // Other controls are shaped as a scalar in x, and once a processor has run their y is 0.
        bool vec = b.address->device == DeviceKind::Gamepad && controls::isGamepadStick(b.address->control) &&
                   b.address->part == ControlPart::Whole;
        for (const InputProcessor& p : b.processors)
            v = vec ? p.apply(v) : Vec2{p.apply(v.x), 0};
        return v;
    }
    // A 2D-vector composite: (right − left, up − down) from the parts that follow, normalised.
    float up = 0, down = 0, left = 0, right = 0;
    while (i + 1 < bindingCount()) {
        const InputBinding& part = all[static_cast<size_t>(bindingIndices_[static_cast<size_t>(i + 1)])];
        if (!part.isPartOfComposite) break;
        ++i;
        if (!part.address) continue;
        float v = input.readFloat(*part.address);
        for (const InputProcessor& p : part.processors)
            v = p.apply(v);
        float& slot = part.name == "up" ? up : part.name == "down" ? down : part.name == "left" ? left : right;
        // The slot falls back to right for an unrecognised name, so the names are tested again
        // before writing. Taking the maximum means two keys bound to "up" give 1, not 2, and since
        // slots start at 0 a negative reading adds nothing.
        if (part.name == "up" || part.name == "down" || part.name == "left" || part.name == "right")
            slot = std::max(slot, v);
    }
    // Opposite parts cancel out, and a diagonal is no longer than a straight push: right and up
    // give (1, 1), which becomes about (0.71, 0.71).
    Vec2 v = Vec2{right - left, up - down}.normalised();
    for (const InputProcessor& p : b.processors)
        v = p.apply(v);
    return v;
}

Vec2 InputAction::evaluate(const Input& input) const {
    Vec2 best;
    // Starting below zero lets the first admitted binding win even at magnitude 0; the strict
    // comparison below then keeps the earlier binding on a tie.
    float bestMag = -1;
    const InputSet& set = map_->set();
    for (int i = 0; i < bindingCount(); ++i) {
        const InputBinding& b = binding(i);
        if (b.isPartOfComposite) continue; // a part without a head counts for nothing
        bool admitted = set.admits(b);
        // Evaluated even when the binding is not admitted, because the call also moves i past the
        // composite's parts.
        Vec2 v = evaluateBinding(input, i);
        if (!admitted) continue;
        float m = magnitude(v);
        if (m > bestMag) {
            bestMag = m;
            best = v;
        }
    }
    if (!isVector()) best.y = 0;
    return best;
}

void InputAction::update(const Input& input, uint64_t frame) {
    if (!enabled_) return;
    Vec2 v = evaluate(input);
    if (waitForChange_) {
        // A button waits until its magnitude falls below 0.5, so a key held at enable must be
        // released before it can start. A value waits for a change from the baseline: a stick
        // resting at 0.3 stays silent until it reads something else, then starts with that
        // reading.
        bool stillThere = kind_ == ActionKind::Button ? magnitude(v) >= 0.5f : !differs(v, baseline_);
        if (stillThere) return;
        waitForChange_ = false;
    }
    if (kind_ == ActionKind::Button) {
        // Stored on each update, so polling a button also shows readings below the 0.5 press
        // threshold.
        value_ = v;
        bool down = magnitude(v) >= 0.5f;
        if (!active_ && down) {
            active_ = true;
            startedFrame_ = frame;
            raise(ActionPhase::Started, v);
            // A Started handler may have disabled the action, which already raised canceled;
            // Performed must not follow that.
            if (enabled_ && active_) raise(ActionPhase::Performed, v);
        } else if (active_ && !down) {
            active_ = false;
            canceledFrame_ = frame;
            raise(ActionPhase::Canceled, {});
        }
        return;
    }
    bool nonZero = v.x != 0 || v.y != 0;
    if (!active_ && nonZero) {
        active_ = true;
        value_ = v;
        startedFrame_ = frame;
        raise(ActionPhase::Started, v);
        if (enabled_ && active_) raise(ActionPhase::Performed, v);
    } else if (active_ && !nonZero) {
        // State and frame are settled before the event goes out, so handlers that poll see zero
        // and upThisFrame().
        active_ = false;
        value_ = {};
        canceledFrame_ = frame;
        raise(ActionPhase::Canceled, {});
    } else if (active_ && differs(v, value_)) {
        // Performed repeats only when the value changes; a stick held still raises nothing
        // further.
        value_ = v;
        raise(ActionPhase::Performed, v);
    }
}

} // namespace engine
