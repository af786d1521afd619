#pragma once
// Fades a panel in or out through the canvas group on its object, on game time, so a fade stands still
// while the game is paused.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas_alpha.hpp"

namespace game {

class FadeCanvas : public engine::Component {
public:
    engine::Ref<engine::CanvasAlpha> myUIGroup;
    bool fadeIn = false;
    bool fadeOut = false;
    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    // The last requested fade reached its end value.
    bool IsFadeComplete = false;

    static void describe(engine::TypeBuilder<FadeCanvas>& t);

    void begin() override;
    void frame() override;

    // Start a fade from the current alpha; a request at its end value completes at once, so whoever waits
    // for the fade is not left waiting.
    void ShowUI();
    void HideUI();

private:
    engine::CanvasAlpha* group();
};

} // namespace game
