#pragma once
// Wakes the background near it: every frame, whatever lies on the background layers within its range is
// made active.
#include "engine/core/component.hpp"
#include "engine/core/project.hpp"

namespace game {

class aura : public engine::Component {
public:
    static void describe(engine::TypeBuilder<aura>& t);

    engine::LayerMask bckgrndLayer;
    float detectionRange = 0;

    void frame() override;
};

} // namespace game
