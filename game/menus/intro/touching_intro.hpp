#pragma once
// In the intro a finger on the screen works as the held skip button: each finger down starts the hero
// controller's skip hold, and lifting any finger cancels it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/touchscreen.hpp"

namespace game {

class PlayersController;

class TouchingIntro : public engine::Component {
public:
    engine::Ref<PlayersController> playersController;
    // Touch serials of the fingers down.
    std::vector<int> fingers;

    static void describe(engine::TypeBuilder<TouchingIntro>& t);

    void onEnable() override;
    void onDisable() override;

    void FingerDown(const engine::FingerEvent& e);
    void FingerUp(const engine::FingerEvent& e);
};

} // namespace game
