/*
 * Keeps a torch's material, sounds, animation and candle light in step with isOn. frame() compares
 * the flag with lastState and calls TurnOn or TurnOff when they differ, so writing the flag is
 * enough to switch the torch. begin() sets lastState to the opposite, which forces one switch at
 * the start.
 */
#include "game/level/water_night/background_torch.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/lights/candle_light_script.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void BackgroundTorch::describe(engine::TypeBuilder<BackgroundTorch>& t) {
    using B = BackgroundTorch;
    t.field("isOn", &B::isOn)
        .field("isOnMat", &B::isOnMat)
        .field("isOffMat", &B::isOffMat)
        .field("redLight", &B::redLight);
    t.method("Init", &B::Init).method("TurnOn", &B::TurnOn).method("TurnOff", &B::TurnOff);
}

void BackgroundTorch::Init() {
    animator = get<engine::StateAnimator>();
    soundManager = world().findFirst<SoundManager>();
    candleLightScript = findInChildren<CandleLightScript>(true);
}

void BackgroundTorch::begin() {
    Init();
    // The first frame applies the state, whichever it is.
    lastState = !isOn;
}

void BackgroundTorch::frame() {
    if (isOn == lastState) return;
    if (isOn)
        TurnOn();
    else
        TurnOff();
    lastState = isOn;
}

// An unset material leaves the sprite as it is, and one already shown is not assigned again.
void BackgroundTorch::showMaterial(const std::shared_ptr<engine::Material>& material) {
    auto* sprite = get<engine::SpriteView>();
    if (sprite && material && sprite->material != material) sprite->material = material;
}

void BackgroundTorch::TurnOn() {
    // Covers a call that comes before begin(). If the world has no SoundManager, the lookups are
    // repeated at each switch.
    if (!soundManager) Init();
    showMaterial(isOnMat);
    // Keeps the flag true to what is shown when TurnOn is called by its registered name and not
    // from frame().
    isOn = true;
    if (soundManager) {
        soundManager->Play("torchOnOffAndHit", false);
        soundManager->Play("torchCracker", false);
    }
    if (animator) animator->setBoolParam("On", true);
    if (candleLightScript) candleLightScript->ActivateCandleLight();
    // In night mode the red light is left as it was; neither method enables it.
    if (!G::nightMode)
        if (engine::Light* red = redLight ? redLight->findInChildren<engine::Light>(true) : nullptr)
            red->setEnabled(false);
}

void BackgroundTorch::TurnOff() {
    if (!soundManager) Init();
    showMaterial(isOffMat);
    isOn = false;
    if (soundManager) {
        soundManager->Play("torchOnOffAndHit", false);
        soundManager->Play("torchCracker", true);
    }
    if (animator) animator->setBoolParam("On", false);
    if (candleLightScript) candleLightScript->DeactivateCandleLight();
    // Unlike in TurnOn, night mode makes no difference here: the red light goes off either way.
    if (engine::Light* red = redLight ? redLight->findInChildren<engine::Light>(true) : nullptr) red->setEnabled(false);
}

} // namespace game
