#pragma once
// Stand-in for the settings menu's selection until it lands; re-applying it does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SettingsSelectedMenu : public engine::Component {
public:
    void OnStart() {}
};

} // namespace game
