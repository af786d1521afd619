#pragma once
// Any finger put down switches the game to touch mode: the keyboard and gamepad flags clear, touch is the
// device in use, and the touch controls refresh.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
struct FingerEvent;
}

namespace game {

class PersonalizeControls;

class CheckControlsByTouch : public engine::Component {
public:
    engine::Ref<PersonalizeControls> personalizeControls;
    std::vector<int> fingers; // the touch serials of the fingers down

    static void describe(engine::TypeBuilder<CheckControlsByTouch>& t) {}
    void onEnable() override;
    void onDisable() override;

private:
    void FingerDown(const engine::FingerEvent& e);
    void FingerUp(const engine::FingerEvent& e);
    bool subscribed_ = false;
};

} // namespace game
