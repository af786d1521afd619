/*
 * Plays "menuPress" through the sound manager unless the shared countdown G::selectedCountDown is
 * still running high.
 */
#include "game/presentation/audio/on_click_pressed_sound.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
using G = GlobalVarsInGame;
constexpr float kSilentAbove = 0.1f;
} // namespace

void OnClickPressedSound::describe(engine::TypeBuilder<OnClickPressedSound>& t) {
    t.method("SoundMenuPressed", &OnClickPressedSound::SoundMenuPressed);
}

void OnClickPressedSound::begin() {
    soundManager = world().findFirst<SoundManager>();
    // Kept canvases carry this across loads, and the manager they knew may be a removed copy.
    world().onLoaded(*this, [this](const engine::SceneInfo&) { soundManager = world().findFirst<SoundManager>(); });
}

void OnClickPressedSound::frame() {
    // Unscaled time keeps the countdown moving even when game time is slowed or stopped, as it may
    // be under a menu.
    if (G::selectedCountDown > 0) G::selectedCountDown -= static_cast<float>(app().clock().unscaledDt());
}

void OnClickPressedSound::SoundMenuPressed() {
    // With 0.15 left the press is silent; with 0.09 it sounds, so the last tenth does not mute.
    if (G::selectedCountDown >= kSilentAbove) return;
    // Covers a manager that was absent at begin or has gone since.
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("menuPress", false);
}

} // namespace game
