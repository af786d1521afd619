#pragma once
// On every pause-menu button: gaining the focus moves the highlight to it and plays the move sound, and
// holds back the press sound for a moment.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selection_listener.hpp"

namespace game {

class SettingsSelectedMenu;
class SoundManager;

class OnselectBtnSettings : public engine::Component, public engine::SelectionListener {
public:
    engine::Ref<SettingsSelectedMenu> onSelectedSettings;
    engine::Ref<SoundManager> soundManager;

    static void describe(engine::TypeBuilder<OnselectBtnSettings>& t);

    void selected() override;
};

} // namespace game
