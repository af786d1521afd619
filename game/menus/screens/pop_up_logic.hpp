#pragma once
// On the pop-up box: hands a hint's text and font to the pop-up system on the scene manager's object.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class PopUpLogic : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PopUpLogic>& t);

    void ShowPopUp(const std::string& currentTxt, const std::string& font);
};

} // namespace game
