#pragma once
// Stand-in for the stored touch layout until it lands: restoring positions on a canvas does nothing yet.
#include "engine/core/component.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

class StoreAndRestoreDefaultCont : public engine::Component {
public:
    void LoadControlPositions(engine::Canvas* canvas) {}
};

} // namespace game
