#pragma once
// The controls page: labels of the god-mode, touch-layout and layout-editor buttons for the input in use,
// whether the touch-layout button can be pressed, and the check marks of the quality level and of HDR.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace game {

class ToggleQuorlHDR;
class Translate;

class AutoCheckControlsUISettings : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AutoCheckControlsUISettings>& t);

    engine::Ref<engine::Button> btnGodMode, btnUi, btnPersControls;
    engine::Ref<engine::Toggle> lowCheckBox, mediumCheckBox, highCheckBox, ultraCheckBox;
    engine::Ref<engine::Toggle> HDRCheckBox;
    engine::Ref<Translate> tmpbtnGodTranslate, tmpbtnUITranslate, tmpbtnPersControlsTranslate;
    engine::Ref<ToggleQuorlHDR> toggleQuorlHDR;

    void onEnable() override;
    void frame() override;

    void CheckTxtAndBtns();
    void ChangeBntUITxt(bool gamePadTxt);
    void CheckCheckBoxes();

private:
    void takeReferences();
};

} // namespace game
