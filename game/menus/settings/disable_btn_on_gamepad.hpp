#pragma once
// The touch-layout button has nothing to offer with a gamepad or the keyboard: it is disabled there and
// its label names the input in use.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
} // namespace engine

namespace game {

class DisableBtnOnGamepad : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DisableBtnOnGamepad>& t);

    engine::Ref<engine::Button> btnUi;

    void onEnable() override;
};

} // namespace game
