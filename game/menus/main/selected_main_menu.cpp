/*
 * Animates a button's scale with two routines that take turns. OnSelect runs scaleTo up to
 * targetScale, which then starts an endless pulse; OnDeselect runs scaleTo down to minScale with
 * no pulse. Both routines write the same node's scale each frame, so each change of selection
 * stops both before it starts a new one.
 */
#include "game/menus/main/selected_main_menu.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/main/menu_scaling.hpp"
#include "game/menus/main/show_off_btn_main_menu.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using namespace menu_scaling;

void SelectedMainMenu::describe(engine::TypeBuilder<SelectedMainMenu>& t) {
    t.field("scaleSpeed", &SelectedMainMenu::scaleSpeed)
        .field("transitionDuration", &SelectedMainMenu::transitionDuration)
        .field("targetScale", &SelectedMainMenu::targetScale)
        .field("minScale", &SelectedMainMenu::minScale)
        .field("animator", &SelectedMainMenu::animator)
        .field("stopAnims", &SelectedMainMenu::stopAnims)
        .field("SelfScale", &SelectedMainMenu::SelfScale)
        .field("pulseAmount", &SelectedMainMenu::pulseAmount)
        .field("pulseSpeed", &SelectedMainMenu::pulseSpeed);
    t.method("OnSelect", &SelectedMainMenu::OnSelect).method("OnDeselect", &SelectedMainMenu::OnDeselect);
}

void SelectedMainMenu::begin() {
    showingOff = engine::Ref<showOffBtnMainMenu>(get<showOffBtnMainMenu>());
}

// The routines may be cut off anywhere, so the resting size is set outright and the button does
// not come back half grown.
void SelectedMainMenu::onDisable() {
    stopBoth();
    setUniformScale(scaled(), minScale);
}

// Without SelfScale this is the parent holder, chosen by the same rule as in the show-up and
// show-off animations.
engine::Object& SelectedMainMenu::scaled() {
    return SelfScale ? object() : holderOf(object());
}

void SelectedMainMenu::stopBoth() {
    stop(scaleRoutine);
    stop(pulseRoutine);
}

void SelectedMainMenu::OnSelect() {
    if (stopAnims && animator)
        for (const engine::AnimParameter& p : animator->parameters())
            animator->setBoolParam(p.name, false);
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("menuMove", false);
    stopBoth();
    // A button selected while its menu is hidden grows when it is selected again on show.
    if (!object().activeInTree()) return;
    scaleRoutine = startRoutine(scaleTo(targetScale, true));
}

void SelectedMainMenu::OnDeselect() {
    stopBoth();
    if (!object().activeInTree()) {
        setUniformScale(scaled(), minScale);
        return;
    }
    scaleRoutine = startRoutine(scaleTo(minScale, false));
}

// Begins at the scale the node has now, so a selection that changes halfway through turns round
// without a jump.
engine::Routine SelectedMainMenu::scaleTo(float target, bool pulseAfter) {
    engine::Ref<engine::Object> node(&scaled());
    const float start = uniformScale(*node);
    float elapsed = 0;
    for (;;) {
        const engine::Clock& clock = app().clock();
        // While the game stands still the highlight follows real time.
        const double dt = clock.timeScale() == 0 ? clock.unscaledDt() : clock.frameDt();
        elapsed += static_cast<float>(dt) * scaleSpeed;
        // The change takes transitionDuration / scaleSpeed seconds. With 1 and 2 that is half a
        // second: after 0.25 s elapsed is 0.5, f is 0.5, and a scale going from 0.7 to 1 stands at
        // 0.85. A duration of 0 or less finishes on the first pass and avoids the division.
        const float f = transitionDuration > 0 ? std::clamp(elapsed / transitionDuration, 0.0f, 1.0f) : 1.0f;
        if (!node) co_return;
        setUniformScale(*node, start + (target - start) * f);
        if (f >= 1) break;
        co_await engine::nextFrame();
    }
    // The handle is kept so that stopBoth can end the pulse, which has no end of its own while the
    // node exists.
    if (pulseAfter) pulseRoutine = startRoutine(pulse());
}

engine::Routine SelectedMainMenu::pulse() {
    engine::Ref<engine::Object> node(&scaled());
    // Counting from the pulse's own start makes the sine begin at 0, so it takes over at
    // targetScale, just where scaleTo stopped.
    const double since = app().clock().realTime();
    while (node) {
        const double t = app().clock().realTime() - since;
        // With the default values the scale swings between 0.95 and 1.05, one full swing taking
        // about 3.14 s.
        setUniformScale(*node, targetScale + pulseAmount * static_cast<float>(std::sin(t * pulseSpeed)));
        co_await engine::nextFrame();
    }
}

} // namespace game
