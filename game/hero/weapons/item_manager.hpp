#pragma once
// Stand-in for the list item menu until it lands: the placement the hero controller asks for every
// physics step while the menu is open, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class ItemManager : public engine::Component {
public:
    void ShowCanvasOnTopOfPlayer() {}
};

} // namespace game
