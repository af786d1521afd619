#pragma once
// Stand-in for the touch-controls refresher until it lands: the refresh the scene manager asks for, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class PersonalizeControls : public engine::Component {
public:
    void ShowHideUIControls() {}
};

} // namespace game
