#pragma once
// The key labels of the run, hit and pause buttons on the keyboard panel, for the keyboard layout in use
// (the browser build has a layout of its own).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class TextView;
}

namespace game {

class ChangeTXTonBtnOnWeb : public engine::Component {
public:
    engine::Ref<engine::TextView> BtnRun, BtnHit, BtnPause;
    bool changed = false; // the labels are up to date

    static void describe(engine::TypeBuilder<ChangeTXTonBtnOnWeb>& t);
    void frame() override;
};

} // namespace game
