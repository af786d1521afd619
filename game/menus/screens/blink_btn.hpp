#pragma once
// A focused button that pulses: every half second it fades in when not fully shown, else out.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas_alpha.hpp"

namespace game {

class FadeCanvas;

class BlinkBtn : public engine::Component {
public:
    engine::Ref<FadeCanvas> btnImg;
    engine::Ref<engine::CanvasAlpha> btnCGroup;

    static void describe(engine::TypeBuilder<BlinkBtn>& t);

    void begin() override;
    void Blink();
};

} // namespace game
