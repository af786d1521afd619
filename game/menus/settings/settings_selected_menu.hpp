#pragma once
// Stand-in for the settings menu's selection until it lands; re-applying it does nothing yet.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SettingsSelectedMenu : public engine::Component {
public:
    void OnStart() {}
    // The highlight follows a newly focused widget; nothing yet.
    void NewSelected(engine::Ref<engine::Object> selected) {}
};

} // namespace game
