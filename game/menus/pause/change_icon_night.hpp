#pragma once
// The day or night look of an interface icon (the on-screen pause button): the night sprite while the map
// is a night map or the interface is forced to night, the day sprite when that ends.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {
class Sprite;
}

namespace game {

class ChangeIconNight : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> nightIcon;
    std::shared_ptr<engine::Sprite> dayIcon;
    // The look last applied; false at first, so a day map keeps the sprite its data gives.
    bool nightModeActive = false;
    bool previousNightMode = false;
    bool previousForceNightIcon = false;

    static void describe(engine::TypeBuilder<ChangeIconNight>& t);

    void onEnable() override;
    void frame() override;

    void ChangeNightIcon();

private:
    void remember();
};

} // namespace game
