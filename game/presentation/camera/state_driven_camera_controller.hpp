#pragma once
// Stand-in for the cut-scene camera switch until it lands: the request levers and puzzle spots make,
// doing nothing yet.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class StateDrivenCameraController : public engine::Component {
public:
    void ShowCutScene(const std::string& name) { (void)name; }
};

} // namespace game
