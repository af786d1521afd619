#pragma once
// Grows the selected main-menu button to its full size and lets it pulse gently; a deselected one shrinks
// back. It runs on real time while the game stands still, so the highlight works in a paused menu too.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/selection_listener.hpp"

namespace game {

class SoundManager;
class showOffBtnMainMenu;

class SelectedMainMenu : public engine::Component, public engine::SelectionListener {
public:
    engine::Ref<SoundManager> soundManager;
    float scaleSpeed = 1;
    float transitionDuration = 1;
    float targetScale = 1;
    float minScale = 0.7f;
    engine::Ref<showOffBtnMainMenu> showingOff;
    engine::RoutineHandle scaleRoutine;
    engine::RoutineHandle pulseRoutine;
    engine::Ref<engine::StateAnimator> animator;
    bool stopAnims = false;
    bool SelfScale = false;
    float pulseAmount = 0.05f;
    float pulseSpeed = 2;

    static void describe(engine::TypeBuilder<SelectedMainMenu>& t);

    void begin() override;
    void onDisable() override;

    void selected() override { OnSelect(); }
    void deselected() override { OnDeselect(); }
    void OnSelect();
    void OnDeselect();

private:
    engine::Object& scaled();
    engine::Routine scaleTo(float target, bool pulseAfter);
    engine::Routine pulse();
    void stopBoth();
};

} // namespace game
