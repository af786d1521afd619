/*
 * Keeps the torch on the hero's back in step with G::torchIsOn. Each frame handles wetness first,
 * then compares the flag with isOn and switches on a difference, and last brings the animator and
 * material in line. The flag is shared with the torch in hand, so clearing it here puts that one
 * out too.
 */
#include "game/hero/lights/torch_back.hpp"

#include "engine/anim/state_animator.hpp"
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

void TorchBack::describe(engine::TypeBuilder<TorchBack>& t) {
    using T = TorchBack;
    t.field("isOn", &T::isOn)
        .field("isOnMat", &T::isOnMat)
        .field("isOffMat", &T::isOffMat)
        .field("redLight", &T::redLight)
        .field("torchSmoke", &T::torchSmoke)
        .field("spriteRenderer", &T::spriteRenderer);
    t.method("TurnOn", &T::TurnOn).method("TurnOff", &T::TurnOff);
}

void TorchBack::wake() {
    if (!animator) animator = get<engine::StateAnimator>();
    if (!spriteRenderer) spriteRenderer = get<engine::SpriteView>();
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    // Passing true includes inactive children, so a flame that is hidden at wake is still found.
    if (!candleLightScript) candleLightScript = findInChildren<CandleLightScript>(true);
}

void TorchBack::frame() {
    torch_flame::putOutWhenWet(*this, torchSmoke);
    // Holding the lamp only prevents lighting; a torch that already burns is not put out by it.
    if (G::torchIsOn && !isOn && !G::holdingLamp)
        TurnOn();
    else if (!G::torchIsOn && isOn)
        TurnOff();
    // A torch lit while hidden had its animator started afresh when shown: the flame follows the torch.
    if (animator && animator->getBoolParam("On") != isOn) animator->setBoolParam("On", isOn);
    // Chosen anew each frame, because TorchIsRearAMask can change while the torch burns; when set,
    // even a lit torch shows the unlit material.
    torch_flame::showMaterial(spriteRenderer.get(), isOn && !G::TorchIsRearAMask ? isOnMat : isOffMat);
}

// Leaves G::torchIsOn alone, since frame() calls this only when the flag is already set.
void TorchBack::TurnOn() {
    isOn = true;
    if (animator) animator->setBoolParam("On", true);
}

void TorchBack::TurnOff() {
    isOn = false;
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    torch_flame::playLighting(soundManager.get(), false);
    // When frame() is the caller the flag is already false; a direct call needs this line, or the
    // next frame could light the torch again.
    G::torchIsOn = false;
    if (animator) animator->setBoolParam("On", false);
    if (candleLightScript) candleLightScript->DeactivateCandleLight();
    if (engine::Light* red = CandleLightScript::FirstLightUnder(redLight)) red->setEnabled(false);
}

} // namespace game
