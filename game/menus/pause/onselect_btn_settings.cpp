/*
 * Gaining the focus resolves the two collaborators on first use, hands the button to Selection,
 * plays the move sound and then restarts the selectedCountDown timer. A missing collaborator cuts
 * the sequence short with a logged warning.
 */
#include "game/menus/pause/onselect_btn_settings.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/settings/settings_selected_menu.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void OnselectBtnSettings::describe(engine::TypeBuilder<OnselectBtnSettings>& t) {
    t.field("onSelectedSettings", &OnselectBtnSettings::onSelectedSettings)
        .field("soundManager", &OnselectBtnSettings::soundManager);
}

void OnselectBtnSettings::selected() {
    try {
        if (!onSelectedSettings) onSelectedSettings = world().findFirst<SettingsSelectedMenu>(true);
        if (!soundManager) soundManager = world().findFirst<SoundManager>();
        if (!onSelectedSettings) throw std::runtime_error("no SettingsSelectedMenu in the scene");
        onSelectedSettings->Selection(engine::Ref<engine::Object>(&object()), false);
        // Checked only after Selection, so a scene without a sound manager still gets its
        // highlight moved.
        if (!soundManager) throw std::runtime_error("no SoundManager in the scene");
        soundManager->Play("menuMove", false);
    } catch (const std::exception& e) {
        engine::log::warning(std::string("OnselectBtnSettings: ") + e.what());
    }
    // Outside the try block, so the countdown restarts even when a lookup failed.
    GlobalVarsInGame::selectedCountDown = GlobalVarsInGame::selectedTime;
}

} // namespace game
