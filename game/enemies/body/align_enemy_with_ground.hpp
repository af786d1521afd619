#pragma once
// Turns an enemy onto the surface below it along its own down direction, as the 3D physics world answers
// it. The maps are 2D and hold nothing in that world, so on them the ray never hits and nothing turns.
#include "engine/core/component.hpp"

namespace game {

class AlignEnemyWithGround : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AlignEnemyWithGround>&) {}

    void frame() override;
};

} // namespace game
