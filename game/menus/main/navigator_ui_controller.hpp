#pragma once
// Remembers which main-menu button was selected when the menu canvas was hidden (for the pause menu) and
// selects it again when the canvas shows; the first button the first time.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class NavigatorUIController : public engine::Component {
public:
    engine::Ref<engine::Object> firstSel;
    engine::Ref<engine::Object> lastSel;
    engine::Ref<engine::Object> cMain;

    static void describe(engine::TypeBuilder<NavigatorUIController>& t);

    void onEnable() override;
    void onDisable() override;

    void SelectRemembered();
};

} // namespace game
