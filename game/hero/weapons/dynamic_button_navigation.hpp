#pragma once
// Links the item menu's shown buttons for gamepad and keyboard moves: two rows, moves along a row go
// on into the other row at its end, and up or down reaches the nearest shown button of the other row.
// Hidden or non-interactive buttons are left out, and nothing wraps around.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
}

namespace game {

class DynamicButtonNavigation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DynamicButtonNavigation>& t);

    std::vector<engine::Ref<engine::Button>> upperRowButtons;
    std::vector<engine::Ref<engine::Button>> lowerRowButtons;
    engine::Ref<engine::Button> BtnLamp;

    void UpdateNavigation();
    void OnButtonStateChanged() { UpdateNavigation(); }
    // The lantern takes the torch's place in the lower row.
    void LampForTorch();

    using Row = std::vector<engine::Ref<engine::Button>>;
    // The usable button nearest to the index (the lower index on a tie), or none.
    static engine::Button* FindClosestActiveButton(const Row& buttons, int index);
    // The nearest usable button below the index, or none.
    static engine::Button* FindPreviousActiveButton(const Row& buttons, int index);
    // The nearest usable button above the index, or none.
    static engine::Button* FindNextActiveButton(const Row& buttons, int index);

    // The lantern's place in the lower row.
    static constexpr int kTorchPlace = 3;
};

} // namespace game
