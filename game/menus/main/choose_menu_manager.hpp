#pragma once
// The save-slot hub: at its start it looks for saves and loads the current (or newest) slot, then keeps
// the continue and fresh-start doors, the slot levers and the level and slot labels in step with what the
// loaded slot holds.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ChooseMenuManager : public engine::Component {
public:
    engine::Ref<engine::Object> doorContinue;
    engine::Ref<engine::Object> doorFreshStartEasy;
    engine::Ref<engine::Object> doorContinueCanvas;
    engine::Ref<engine::Object> leverStartOrContinue;
    engine::Ref<engine::Object> currentLevelCanvas;
    engine::Ref<engine::Object> currentLevelDescCanvas;
    engine::Ref<engine::Object> currentSlotCanvas;

    static void describe(engine::TypeBuilder<ChooseMenuManager>& t);

    void begin() override;
    void frame() override;

private:
    void openContinue(bool open);
};

} // namespace game
