#pragma once
// The gamepad and keyboard panels of the pause menu's control settings: while shown they mark that a
// control-settings canvas is open; saving goes back to the pause menu; restoring changes nothing.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class GameManager;

class ControlsPanel : public engine::Component {
public:
    engine::Ref<engine::Object> canvasPause;
    engine::Ref<GameManager> gM;

    void onEnable() override;
    void onDisable() override;

    void BtnSave();
    void BtnRestore() {}

protected:
    template <class T> static void describePanel(engine::TypeBuilder<T>& t) {
        t.field("canvasPause", &T::canvasPause).method("BtnSave", &T::BtnSave).method("BtnRestore", &T::BtnRestore);
    }
};

} // namespace game
