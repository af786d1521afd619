#pragma once
// A player's input: its own copy of an input set (taken at wake from the set given in code or from the
// JSON resource named in data), a current action map switched by name, and switching input off and on.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/input/input_set.hpp"

namespace engine {

class PlayerControls : public Component {
public:
    // A JSON input set under the data root's resources/ (without ".json"), e.g. "Input/PlayerOneInputAction".
    std::string actionsResource;
    // The map made current (and enabled) at wake; empty: none.
    std::string defaultMap;

    PlayerControls() = default;
    // A copy (an instantiated template) has its own copy of the set, on the same current map.
    PlayerControls(const PlayerControls& other);
    static void describe(TypeBuilder<PlayerControls>& t);

    void wake() override;
    void onEnable() override;
    void onDisable() override;

    // Takes a copy of the set now (also after wake), replacing the current copy.
    void setActions(const InputSet& source);
    InputSet* actions() const { return actions_.get(); }

    // An action of the copy by name: the current map's first, then the other maps in order;
    // "Map/Action" names one exactly. None (and a warning) when absent.
    InputAction* action(std::string_view name) const;
    ActionMap* currentMap() const { return current_; }
    // Disables the old map and enables the new one; false (and a warning) for an unknown name.
    bool switchMap(std::string_view name);
    // Switching off disables the current map; on enables it again.
    void inputOff();
    void inputOn();
    bool inputActive() const { return inputActive_; }

private:
    void loadResource();

    std::unique_ptr<InputSet> actions_;
    ActionMap* current_ = nullptr;
    bool inputActive_ = true;
};

} // namespace engine
