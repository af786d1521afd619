#pragma once
// On each main-menu button: its selection tells the menu's highlight which button it is.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selection_listener.hpp"

namespace game {

class SelectedMenu;

class OnselectBtnMainMenu : public engine::Component, public engine::SelectionListener {
public:
    engine::Ref<SelectedMenu> onSelectedMenu;

    static void describe(engine::TypeBuilder<OnselectBtnMainMenu>& t);

    void begin() override;
    void selected() override { OnSelect(); }
    void OnSelect();
};

} // namespace game
