#pragma once
// The hint pop-up box, on the scene manager's object: shows a text in a font and closes on request; its
// closing state's hook restarts game time.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
class StateAnimator;
class TextView;
} // namespace engine

namespace game {

class PlayersController;

class PopUpSystem : public engine::Component {
public:
    engine::Ref<engine::Object> popUpBox;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::TextView> popUpText;
    engine::Ref<engine::Button> btnPopUpClose;
    engine::Ref<PlayersController> playersController;

    static void describe(engine::TypeBuilder<PopUpSystem>& t);

    void begin() override;

    void PopUp(const std::string& text, const std::string& font);
    void ClosePopUp();
};

} // namespace game
