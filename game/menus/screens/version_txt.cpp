/*
 * Writes the version label once, when the component begins; a demo on version 1.2 reads "Demo
 * Version: 1.2".
 */
#include "game/menus/screens/version_txt.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void VersionTXT::describe(engine::TypeBuilder<VersionTXT>& t) {
    t.field("versionText", &VersionTXT::versionText);
}

void VersionTXT::begin() {
    // A label without its widget is logged with the object's name and otherwise skipped.
    if (!versionText) {
        engine::log::error("VersionTXT on '" + object().name() + "': the version text widget is not assigned");
        return;
    }
    versionText->setText((GlobalVarsInGame::isDemo ? "Demo Version: " : "Version: ") + app().platform().version);
}

} // namespace game
