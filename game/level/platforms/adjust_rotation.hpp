#pragma once
// Turns an object so its up axis follows the surface under it in the 3D world.
#include "engine/core/component.hpp"

namespace game {

class AdjustRotation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AdjustRotation>&) {}

    void frame() override;
};

} // namespace game
