#pragma once
// An action: a button or a value (2D vector or float) fed by its bindings, raising started, performed
// and canceled to its handlers during the input phase, and readable by polling at any time.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/action_event.hpp"
#include "engine/input/handler_list.hpp"
#include "engine/input/input_binding.hpp"

namespace engine {

class ActionMap;
class Input;

enum class ActionKind { Button, Value };

class InputAction {
public:
    InputAction(ActionMap& map, std::string name, ActionKind kind, std::string expectedControl, bool checkInitialState);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    ActionKind kind() const { return kind_; }
    const std::string& expectedControl() const { return expectedControl_; }
    bool checkInitialState() const { return checkInitialState_; }
    // A 2D vector value: expected control "Vector2", or a 2D-vector composite among its bindings.
    bool isVector() const;
    ActionMap& map() const { return *map_; }
    // "Map/Action".
    std::string fullName() const;

    // Bindings in map order; composite parts follow their head.
    int bindingCount() const { return static_cast<int>(bindingIndices_.size()); }
    InputBinding& binding(int i);
    const InputBinding& binding(int i) const;
    // Index among this action's bindings of a binding of the map; -1 when it is another action's.
    int indexOfMapBinding(int mapIndex) const;

    // Rebinding results; the path replaces the binding's own until removed.
    bool applyOverride(int bindingIndex, std::string path);
    void removeOverride(int bindingIndex);
    void removeAllOverrides();

    // Enabling. Disabling an action in progress raises canceled inside the call.
    void enable();
    void disable();
    bool enabled() const { return enabled_; }

    // Handlers per phase, one entry per (instance, member).
    template <class T> bool subscribe(ActionPhase phase, T& owner, HandlerList<ActionEvent>::Member<T> member) {
        return handlers(phase).add(owner, member);
    }
    template <class T> bool unsubscribe(ActionPhase phase, T& owner, HandlerList<ActionEvent>::Member<T> member) {
        return handlers(phase).remove(owner, member);
    }
    HandlerList<ActionEvent>& handlers(ActionPhase phase) { return handlers_[static_cast<size_t>(phase)]; }

    // Polling (as of the last input phase; zero while disabled).
    Vec2 readVec2() const { return value_; }
    float readFloat() const { return isVector() ? value_.length() : value_.x; }
    bool held() const { return active_; }
    bool downThisFrame() const;
    bool upThisFrame() const;
    bool inProgress() const { return active_; }

    // The input phase's side: evaluate the bindings and raise the phases.
    void update(const Input& input, uint64_t frame);
    // The value the bindings give now (largest magnitude; ties: the first binding).
    Vec2 evaluate(const Input& input) const;

private:
    friend class ActionMap;
    void raise(ActionPhase phase, Vec2 value);
    float magnitude(Vec2 v) const { return isVector() ? v.length() : std::fabs(v.x); }
    Vec2 evaluateBinding(const Input& input, int& i) const;

    ActionMap* map_;
    std::string name_;
    std::string id_;
    ActionKind kind_;
    std::string expectedControl_;
    bool checkInitialState_;
    std::vector<int> bindingIndices_;
    std::array<HandlerList<ActionEvent>, 3> handlers_;

    bool enabled_ = false;
    bool active_ = false;        // pressed (button) or away from zero (value)
    bool waitForChange_ = false; // enabled without the initial check: ignore the state found at enable
    Vec2 baseline_;
    Vec2 value_;
    uint64_t startedFrame_ = 0;
    uint64_t canceledFrame_ = 0;
};

} // namespace engine
