#pragma once
// The settings' switch between the two keyboard layouts of the browser build: hidden on every other
// platform; flipping it switches the hero to the other layout's action map and relabels the keys.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ChangeTXTonBtnOnWeb;
class PlayersController;

class ToggleWebControls : public engine::Component {
public:
    engine::Ref<PlayersController> playersController;
    engine::Ref<ChangeTXTonBtnOnWeb> changeTXTonBtnOnWeb;

    static void describe(engine::TypeBuilder<ToggleWebControls>& t);
    void begin() override;

    void ToggleBrowserControls();
};

} // namespace game
