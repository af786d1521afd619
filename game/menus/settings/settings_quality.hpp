#pragma once
// Stand-in for the graphics-quality menu until it lands: the check the scene manager asks for, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SettingsQuality : public engine::Component {
public:
    void CheckQuality() {}
};

} // namespace game
