// Opening and closing the pause menu: game time, the global audio pause, the pause box and its counters.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/settings/settings_selected_menu.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// Label texts must contain exactly this marker for the first value to appear; later updates look
// for the previously written value instead.
constexpr const char* countPlaceholder = "[count]";

// The search resumes behind the inserted text. Replacing "1" with "11" would otherwise find its
// own result again and never end, and an empty search text would match everywhere, hence the early
// return.
void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Puts the value where the label holds "[count]" or the value written last time.
void writeCounter(engine::TextView* label, const std::string& value, std::optional<std::string>& lastValue) {
    // A missing label also leaves lastValue as it was, so it keeps describing what was really
    // written. Example: "x [count]" with 3 becomes "x 3", and a later 2 finds the remembered 3 and
    // gives "x 2".
    if (!label) return;
    std::string text = label->text();
    replaceAll(text, countPlaceholder, value);
    if (lastValue) replaceAll(text, *lastValue, value);
    lastValue = value;
    label->setText(text);
}

// At least seven digits, zero-padded, the sign in front.
std::string sevenDigits(int value) {
    char buf[24];
    // Widened before the sign is flipped, because the smallest int has no positive counterpart of
    // its own type. 1234 gives "0001234", -42 gives "-0000042", and numbers longer than seven
    // digits are not cut.
    long long v = value;
    std::snprintf(buf, sizeof buf, "%s%07lld", v < 0 ? "-" : "", v < 0 ? -v : v);
    return buf;
}

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setOwnActive(shown);
}

// Touches the children at index 0 and 1 only, so their order inside the pause box matters; a
// missing child is skipped.
void showFirstTwoChildren(engine::Object& box, bool shown) {
    for (int i = 0; i < 2; ++i)
        if (engine::Object* c = box.child(i)) c->setOwnActive(shown);
}

} // namespace

// Goes by scene name, so renaming either scene means changing it here too. In these scenes the
// pause menu neither stops time nor fills the counters.
bool GameManager::inMenuScene() const {
    const std::string& name = world().activeScene().name;
    return name == "CompleteLevel" || name == "MainMenu";
}

void GameManager::PauseBtn() {
    engine::log::info("pause menu opens");
    G::inMenus = true;
    // Fetched anew at each opening and kept for UnpauseBtn, which sends the closing trigger to the
    // same animator.
    animatorSettings = pauseBox ? pauseBox->get<engine::StateAnimator>() : nullptr;
    if (animatorSettings)
        animatorSettings->setTriggerParam("ShowP");
    else
        engine::log::error("GameManager: the pause box has no animator");
    if (pauseBtn) {
        // The button is faded as well as hidden; UnpauseBtn undoes both, and leaving out either
        // half there would bring it back faint or not at all.
        ColorToAlpha(*pauseBtn, 0.2f);
        pauseBtn->setOwnActive(false);
    }
    setShown(canvasPause, true);
    try {
        // A pause before the scene music started starts it now, so the menu has its music.
        if (!soundManager) DelayedGetAndPlayMusic();
        soundManager->PauseAllAudio(true);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
    settingsMenuContr = world().findFirst<SettingsSelectedMenu>();
    if (!inMenuScene()) {
        // The counters are written while the menu opens, so they show the values of this moment
        // and stay put until the next opening.
        CoinCounter();
        LiveCounter();
        ScoreCounter();
        PauseTime();
        if (settingsMenuContr) settingsMenuContr->OnStart();
    }
    CheckPersControls();
}

void GameManager::UnpauseBtn() {
    engine::log::info("pause menu closes");
    if (animatorSettings) animatorSettings->setTriggerParam("CloseP");
    if (pauseBtn) {
        ColorToAlpha(*pauseBtn, 1);
        pauseBtn->setOwnActive(true);
    }
    // In the menu scenes inMenus stays true, because closing the box there still leaves the player
    // in a menu.
    if (!inMenuScene()) G::inMenus = false;
    // An open hint keeps time stopped until it closes itself.
    if (!G::popUpOpened) UnpauseTime();
    if (canvasControls) {
        // The touch controls are refreshed only if neither pad nor keyboard is in use and the
        // layout editor is closed. The stored positions are loaded in either case.
        if (!G::gamepadUsed && !G::keyboardUsed && !G::settingControlCanvasOpened) CheckPersControls();
        if (storeDefCont) storeDefCont->LoadControlPositions(canvasControls->get<engine::Canvas>());
    }
    if (soundManager) soundManager->PauseAllAudio(false);
}

// Flag and time scale must change together: frame() goes by the flag to keep paused work running,
// while the clock goes by the scale.
void GameManager::PauseTime() {
    G::TimePaused = true;
    app().clock().setTimeScale(0);
}

void GameManager::UnpauseTime() {
    G::TimePaused = false;
    app().clock().setTimeScale(1);
}

void GameManager::ColorToAlpha(engine::Object& object, float toAlpha) {
    if (auto* image = object.get<engine::ImageView>()) image->colour.a = toAlpha;
}

void GameManager::CoinCounter() {
    // Coins of the current map are added to those carried over, so 12 now and 30 from before show
    // as 42.
    int value = G::currentCoins + G::lastMapCoins;
    // The number may sit in a text of its own under the coin label; that one is the counter then.
    engine::TextView* counter = coinTxt.get();
    if (counter) {
        for (engine::Object* child : counter->object().children())
            if (auto* text = child->get<engine::TextView>()) {
                counter = text;
                break;
            }
    }
    // Writes to the text chosen above, so lastCoin always refers to that one and not to the label
    // around it.
    writeCounter(counter, std::to_string(value), lastCoin);
    bool show = value > 0;
    if (engine::TextView* label = counter) {
        engine::Color c = label->colour();
        c.a = show ? 1.0f : 0.0f;
        label->setColour(c);
    }
    // At zero coins the icon and background vanish along with the number, whose alpha was set to 0
    // above.
    setShown(uiCoin, show);
    setShown(bgCoins, show);
}

void GameManager::LiveCounter() {
    writeCounter(livesText.get(), std::to_string(G::lives), lastLives);
}

void GameManager::ScoreCounter() {
    writeCounter(ScoreOnPauseMenu.get(), sevenDigits(G::currentScore), lastScore);
}

void GameManager::TurnPauseBoxToZero() {
    if (!pauseBox) return;
    // Shrinks the box and hides its first two children. TurnPauseBoxOn shows those children again
    // but leaves the scale alone.
    pauseBox->setLocalScale({0, 0, 0});
    showFirstTwoChildren(*pauseBox, false);
}

void GameManager::restoreMainMenu() {
    setShown(canvasMain, true);
}

void GameManager::TurnPauseBoxOn() {
    if (pauseBox) showFirstTwoChildren(*pauseBox, true);
}

void GameManager::MakeSureToActivateCanvasPause() {
    setShown(canvasPause, true);
}

} // namespace game
