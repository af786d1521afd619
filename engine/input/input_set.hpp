#pragma once
// A whole input configuration: action maps by name, control schemes and an optional binding mask. It is
// data (read from JSON, cloned per player) and, once any action is enabled, takes part in the input
// phase of the running application.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/action_map.hpp"
#include "engine/input/control_scheme.hpp"

namespace engine {

class Input;

class InputSet {
public:
    explicit InputSet(std::string name = "");
    ~InputSet();
    InputSet(const InputSet&) = delete;
    InputSet& operator=(const InputSet&) = delete;

    // Reads the JSON form; throws LoadError naming the problem (`origin` names the source in messages).
    static std::unique_ptr<InputSet> fromJson(std::string_view text, std::string_view origin = "input set");
    std::string toJson() const;
    // The JSON set named by a resource under the data root's resources/ (without ".json"); none, with
    // `error` set, for a name that leaves the folder, a missing file or a malformed set.
    static std::unique_ptr<InputSet> fromResource(const std::filesystem::path& dataRoot, std::string_view resource,
                                                  std::string& error);
    // A deep copy of maps, actions, bindings (with overrides), schemes and mask; disabled, no handlers.
    std::unique_ptr<InputSet> clone() const;

    const std::string& name() const { return name_; }
    int version() const { return version_; }
    void setVersion(int v) { version_ = v; }

    ActionMap& addMap(std::string name);
    const std::vector<std::unique_ptr<ActionMap>>& maps() const { return maps_; }
    ActionMap* findMap(std::string_view nameOrId) const;
    // "Map/Action", or an action name or id searched through every map in order; none when absent.
    InputAction* findAction(std::string_view nameOrId) const;
    // As findAction; a missing action throws LoadError when asked to.
    InputAction* findAction(std::string_view nameOrId, bool throwIfNotFound) const;
    // Every action of every map, in order.
    std::vector<InputAction*> allActions() const;

    std::vector<ControlScheme>& controlSchemes() { return schemes_; }
    const std::vector<ControlScheme>& controlSchemes() const { return schemes_; }
    const ControlScheme* findScheme(std::string_view name) const;
    int schemeIndex(std::string_view name) const;

    // Only bindings of this group count while set.
    const std::optional<std::string>& bindingMask() const { return bindingMask_; }
    void setBindingMask(std::optional<std::string> group) { bindingMask_ = std::move(group); }
    // Only bindings of these device kinds ("Keyboard", "Gamepad") count while set.
    const std::optional<std::vector<std::string>>& devices() const { return devices_; }
    void setDevices(std::optional<std::vector<std::string>> kinds) { devices_ = std::move(kinds); }
    bool admits(const InputBinding& binding) const;

    void enable();
    void disable();
    bool enabled() const;

    // Rebinding results as JSON: {"overrides":[{"action":"Map/Action","binding":i,"path":"..."}]}.
    std::string saveOverridesJson() const;
    // Clears every override, then applies the saved ones; false (logged) on bad text, applying nothing.
    bool loadOverridesJson(std::string_view text);
    void removeAllOverrides();

    // Taking part in the input phase (called when an action is enabled).
    void track();
    Input* input() const { return input_; }

private:
    friend class Input;
    std::string name_;
    int version_ = 1;
    std::vector<std::unique_ptr<ActionMap>> maps_;
    std::vector<ControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<std::string>> devices_;
    Input* input_ = nullptr;
};

} // namespace engine
