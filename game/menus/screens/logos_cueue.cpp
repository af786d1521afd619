/*
 * Starts the gamepad recommendation when StartGamePadAnim calls in, skipping whichever animator or
 * text is not set, and can wipe the preferences on the way.
 */
#include "game/menus/screens/logos_cueue.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/menus/settings/settings_quality.hpp"

namespace game {

void LogosCueue::describe(engine::TypeBuilder<LogosCueue>& t) {
    t.field("gamePadAnimator", &LogosCueue::gamePadAnimator)
        .field("TxtGamePad", &LogosCueue::TxtGamePad)
        .field("TxtRecommend", &LogosCueue::TxtRecommend)
        .field("DeletePrefs", &LogosCueue::DeletePrefs)
        .method("StartGamePadRecomend", &LogosCueue::StartGamePadRecomend);
}

void LogosCueue::StartGamePadRecomend() {
    if (gamePadAnimator) gamePadAnimator->setTriggerParam("Start");
    if (TxtGamePad) TxtGamePad->setOwnActive(true);
    if (TxtRecommend) TxtRecommend->setOwnActive(true);
    if (DeletePrefs) {
        engine::Preferences& prefs = app().prefs();
        // This also drops the "currentLang" entry that LogoLoadLang reads, though a language
        // already in G::lang stays for this run. The save() makes the wipe last.
        prefs.clear();
        prefs.save();
        engine::log::info("LogosCueue: the preferences store was wiped");
    }
}

} // namespace game
