/*
 * Lights a flame and makes it flicker. Activation enables the light and starts a repeating timer
 * whose steps set a new random intensity; deactivation disables the light and cancels the timer.
 * With alwaysTurnOn the timer also starts by itself in begin(), which leaves the light's enabled
 * state and the sprite's material as they are.
 */
#include "game/hero/lights/candle_light_script.hpp"

#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void CandleLightScript::describe(engine::TypeBuilder<CandleLightScript>& t) {
    using C = CandleLightScript;
    t.field("alwaysTurnOn", &C::alwaysTurnOn)
        .field("light2d", &C::light2d)
        .field("redLight", &C::redLight)
        .field("torchGlow", &C::torchGlow)
        .field("defaultMat", &C::defaultMat)
        .field("minIntensity", &C::minIntensity)
        .field("maxIntensity", &C::maxIntensity);
    // The repeating timer refers to its step by this string, so it must match the name passed to
    // callRepeating and cancelCalls.
    t.method("CandleLight", &C::CandleLight)
        .method("ActivateCandleLight", &C::ActivateCandleLight)
        .method("DeactivateCandleLight", &C::DeactivateCandleLight);
}

// A light on the object itself wins over one in its children. An empty holder gives null, so
// callers test the result.
engine::Light* CandleLightScript::FirstLightUnder(const engine::Ref<engine::Object>& holder) {
    if (!holder) return nullptr;
    if (auto* own = holder->get<engine::Light>()) return own;
    return holder->findInChildren<engine::Light>(true);
}

void CandleLightScript::begin() {
    if (alwaysTurnOn) callRepeating("CandleLight", kFlickerDelay, kFlickerPeriod);
}

void CandleLightScript::ActivateCandleLight() {
    stopAllRoutines();
    if (light2d) light2d->setEnabled(true);
    // In night mode the red light keeps its state; otherwise it goes out as the flame lights.
    if (!G::nightMode)
        if (engine::Light* red = FirstLightUnder(redLight)) red->setEnabled(false);
    if (auto* sprite = get<engine::SpriteView>()) {
        defaultMat = sprite->material;
        if (G::holdingTorch && torchGlow) sprite->material = torchGlow;
    }
    // A second activation restarts the flicker instead of adding another one.
    cancelCalls("CandleLight");
    callRepeating("CandleLight", kFlickerDelay, kFlickerPeriod);
}

void CandleLightScript::DeactivateCandleLight() {
    if (light2d) light2d->setEnabled(false);
    if (engine::Light* red = FirstLightUnder(redLight)) red->setEnabled(false);
    if (defaultMat)
        if (auto* sprite = get<engine::SpriteView>()) sprite->material = defaultMat;
    cancelCalls("CandleLight");
}

void CandleLightScript::CandleLight() {
    // With the default range each step picks a value between 1.2 and 1.74 regardless of the last
    // one, so the brightness jumps rather than fades.
    if (light2d) light2d->intensity = engine::Random::global().real(minIntensity, maxIntensity);
}

} // namespace game
