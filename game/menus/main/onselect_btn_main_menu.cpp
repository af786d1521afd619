/*
 * Hands its own object to the scene's SelectedMenu whenever the button is selected. The reference
 * is looked up in begin and, if still empty, again at the selection; when there is none, the
 * selection passes without effect.
 */
#include "game/menus/main/onselect_btn_main_menu.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/main/selected_menu.hpp"

namespace game {

void OnselectBtnMainMenu::describe(engine::TypeBuilder<OnselectBtnMainMenu>& t) {
    t.field("onSelectedMenu", &OnselectBtnMainMenu::onSelectedMenu);
    t.method("OnSelect", &OnselectBtnMainMenu::OnSelect);
}

void OnselectBtnMainMenu::begin() {
    if (!onSelectedMenu) onSelectedMenu = world().findFirst<SelectedMenu>();
}

void OnselectBtnMainMenu::OnSelect() {
    if (!onSelectedMenu) onSelectedMenu = world().findFirst<SelectedMenu>();
    if (onSelectedMenu) onSelectedMenu->NewSelected(engine::Ref<engine::Object>(&object()));
}

} // namespace game
