#pragma once
// The end-of-demo canvas: it fades in over the title, and its close button fades it out and gives the
// title menu back.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class CanvasDemo : public engine::Component {
public:
    engine::Ref<engine::Object> mainMenuCanvas;

    static void describe(engine::TypeBuilder<CanvasDemo>& t);

    void onEnable() override;
    void onDisable() override;

    void BtnCloseDemoCanvas();
    void SelectBtnDelayed();
    void DisableCanvas();
};

} // namespace game
