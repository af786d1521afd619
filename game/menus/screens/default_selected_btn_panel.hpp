#pragma once
// Focuses a panel's first widget whenever the panel opens, and once more a tenth of a second later in
// real time, so it also takes inside the pause menu.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SettingsSelectedMenu;
class NavigatorUIController;

class DefaultSelectedBtnPanel : public engine::Component {
public:
    engine::Ref<engine::Object> firstSelected;
    engine::Ref<SettingsSelectedMenu> onSelectedSettings;
    engine::Ref<NavigatorUIController> navContr;

    static void describe(engine::TypeBuilder<DefaultSelectedBtnPanel>& t);

    void onEnable() override;
    void begin() override;

    void SelectIt();
    void ForceSelec(engine::Ref<engine::Object> forcedSelected);
    void DelayCurrentSelect();

private:
    void focus(engine::Object* target);
    engine::Routine refocus();
};

} // namespace game
