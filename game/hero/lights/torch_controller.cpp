/*
 * Runs the torch that owns the full lighting sequence: flag, sound, animation, flicker, red light
 * and material. frame() follows G::torchIsOn, while TurnOn() and TurnOff() also write it, so
 * either can be called directly and other torches that watch the flag follow. References are
 * gathered at wake and once more in TurnOn() if one is missing.
 */
#include "game/hero/lights/torch_controller.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/lights/candle_light_script.hpp"
#include "game/hero/lights/torch_flame.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void TorchController::describe(engine::TypeBuilder<TorchController>& t) {
    using T = TorchController;
    t.field("isOn", &T::isOn)
        .field("isOnMat", &T::isOnMat)
        .field("isOffMat", &T::isOffMat)
        .field("redLight", &T::redLight)
        .field("redLight2D", &T::redLight2D)
        .field("torchSmoke", &T::torchSmoke)
        .field("sr", &T::sr);
    t.method("TurnOn", &T::TurnOn).method("TurnOff", &T::TurnOff);
}

void TorchController::wake() {
    Init();
}

// Fills only the references that are still empty, so it can be run again without replacing those
// already found.
void TorchController::Init() {
    if (!animator) animator = get<engine::StateAnimator>();
    if (!sr) sr = get<engine::SpriteView>();
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!candleLightScript) candleLightScript = findInChildren<CandleLightScript>(true);
    if (!redLight2D) redLight2D = CandleLightScript::FirstLightUnder(redLight);
}

void TorchController::frame() {
    torch_flame::putOutWhenWet(*this, torchSmoke);
    // A held lamp blocks lighting but does not put out a burning torch.
    if (G::torchIsOn && !isOn && !G::holdingLamp)
        TurnOn();
    else if (!G::torchIsOn && isOn)
        TurnOff();
    // A torch lit while hidden had its animator started afresh when shown: the flame follows the torch.
    if (animator && animator->getBoolParam("On") != isOn) animator->setBoolParam("On", isOn);
    torch_flame::showMaterial(sr.get(), isOn && !G::TorchIsRearAMask ? isOnMat : isOffMat);
}

void TorchController::TurnOn() {
    // Any missing part triggers a new search, but only a missing flame script stops the lighting.
    if (!animator || !candleLightScript || !sr || !soundManager || !redLight2D) {
        engine::log::warning("TorchController missing components at TurnOn");
        Init();
        if (!candleLightScript) {
            engine::log::error("candleLightScript is still null after Init()");
            // isOn is still false here, so frame() tries again on the next frame while the flag
            // stays set.
            return;
        }
    }
    isOn = true;
    G::torchIsOn = true;
    torch_flame::playLighting(soundManager.get(), true);
    // By now isOn and the flag are set, so frame() does not call again and this error is not
    // repeated every frame.
    if (!animator) {
        engine::log::error("TorchController on '" + object().name() + "' has no animator");
        return;
    }
    animator->setBoolParam("On", true);
    candleLightScript->ActivateCandleLight();
    // In night mode the red light is left as it was.
    if (redLight2D && !G::nightMode) redLight2D->setEnabled(false);
    // Shows the lit material at once for a direct call; frame() later picks again and takes
    // TorchIsRearAMask into account.
    torch_flame::showMaterial(sr.get(), isOnMat);
}

void TorchController::TurnOff() {
    isOn = false;
    G::torchIsOn = false;
    torch_flame::playLighting(soundManager.get(), false);
    if (animator) animator->setBoolParam("On", false);
    if (candleLightScript) candleLightScript->DeactivateCandleLight();
    if (redLight2D) redLight2D->setEnabled(false);
    torch_flame::showMaterial(sr.get(), isOffMat);
}

} // namespace game
