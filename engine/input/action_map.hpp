#pragma once
// A named group of actions with their bindings in one ordered list; enabled and disabled as a whole.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.hpp"
#include "engine/input/input_binding.hpp"

namespace engine {

class InputSet;

class ActionMap {
public:
    ActionMap(InputSet& set, std::string name);
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    InputSet& set() const { return *set_; }

    InputAction& addAction(std::string name, ActionKind kind, std::string expectedControl = "",
                           bool checkInitialState = false);
    // A binding of the named action (appended to the map's list); false for an unknown action.
    bool addBinding(const std::string& action, InputBinding binding);
    // A 2D-vector composite: the head, then its parts ("up", "down", "left", "right").
    bool addComposite(const std::string& action, std::string groups = "", std::string processors = "");
    bool addPart(const std::string& action, std::string part, std::string path, std::string processors = "");

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    // By name or id; none when absent.
    InputAction* findAction(std::string_view nameOrId) const;
    // As findAction, but a missing action throws LoadError naming it and the map.
    InputAction& action(std::string_view nameOrId) const;

    std::vector<InputBinding>& bindings() { return bindings_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    const std::string& bindingAction(int mapIndex) const { return bindingActions_[static_cast<size_t>(mapIndex)]; }

    void enable();
    void disable();
    // Any of its actions enabled.
    bool enabled() const;

private:
    InputSet* set_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    std::vector<std::string> bindingActions_;
};

} // namespace engine
