/*
 * Switches the hero's lamp between lit and unlit by watching two game-wide flags every frame.
 * Lighting frees the body, hooks it to its hinge and then turns on sprite, sound, flame and trail;
 * putting out undoes these and freezes the body. Both switches write isOn and G::lampIsOn
 * together, so a call from outside frame() is not reversed by the next frame.
 */
#include "game/hero/lights/lamp_controller.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/render/trail.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/lights/candle_light_script.hpp"
#include "game/hero/lights/torch_flame.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void LampController::describe(engine::TypeBuilder<LampController>& t) {
    using L = LampController;
    t.field("isOn", &L::isOn).field("candleLight", &L::candleLight).field("redLight", &L::redLight);
    t.method("TurnOn", &L::TurnOn).method("TurnOff", &L::TurnOff);
}

void LampController::wake() {
    // Taken at wake, before the lamp has swung, because hang() later uses it as the place to put
    // the lamp back.
    restPosition_ = object().localPosition();
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!candleLightScript && candleLight) candleLightScript = candleLight->get<CandleLightScript>();
}

void LampController::frame() {
    // Lighting needs both flags set and putting out needs both cleared. When only one is set, the
    // lamp stays as it is: a lit lamp with lampIsOn false but holdingLamp true keeps burning.
    if (G::lampIsOn && G::holdingLamp && !isOn)
        TurnOn();
    else if (!G::lampIsOn && !G::holdingLamp && isOn)
        TurnOff();
}

// The hinge holds the lamp only while it is lit: a frozen lamp pinned to the hero would drag him.
void LampController::hang(bool on) {
    auto* hinge = get<engine::Hinge>();
    if (!hinge) return;
    // The lamp returns to its rest place only when the hinge is about to be switched on. A second
    // TurnOn() while it is lit therefore does not snap a swinging lamp back.
    if (on && !hinge->enabled()) object().setLocalPosition(restPosition_);
    hinge->setEnabled(on);
}

void LampController::TurnOn() {
    // The constraints set by TurnOff() must be lifted, or the hinge would hold a body that cannot
    // swing.
    if (auto* body = get<engine::Body>()) body->setConstraints(engine::BodyConstraints::None);
    hang(true);
    if (auto* sprite = findInChildren<engine::SpriteView>(true)) sprite->setEnabled(true);
    isOn = true;
    G::lampIsOn = true;
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    torch_flame::playLighting(soundManager.get(), true);
    if (candleLight) {
        candleLight->setOwnActive(true);
        if (auto* animator = candleLight->get<engine::StateAnimator>()) animator->setEnabled(true);
    }
    // The flame's object was made active above, before its flicker is started.
    if (candleLightScript) candleLightScript->ActivateCandleLight();
    if (!G::nightMode)
        if (engine::Light* red = CandleLightScript::FirstLightUnder(redLight)) red->setEnabled(false);
    if (auto* trail = get<engine::Trail>()) trail->setEnabled(true);
}

void LampController::TurnOff() {
    isOn = false;
    G::lampIsOn = false;
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    torch_flame::playLighting(soundManager.get(), false);
    if (candleLight) {
        if (auto* animator = candleLight->get<engine::StateAnimator>()) animator->setEnabled(false);
        candleLight->setOwnActive(false);
    }
    // This is a direct call on the script, so it does not depend on the flame's object still being
    // active.
    if (candleLightScript) candleLightScript->DeactivateCandleLight();
    if (engine::Light* red = CandleLightScript::FirstLightUnder(redLight)) red->setEnabled(false);
    if (auto* sprite = findInChildren<engine::SpriteView>(true)) sprite->setEnabled(false);
    // Frozen before the hinge lets go, so the unlit lamp has no moment in which it hangs on
    // nothing and can fall.
    if (auto* body = get<engine::Body>()) body->setConstraints(engine::BodyConstraints::FreezeAll);
    hang(false);
    if (auto* trail = get<engine::Trail>()) trail->setEnabled(false);
}

} // namespace game
