#pragma once
// The puff of smoke of a torch put out by water: drifts up and away and is gone once it has stopped.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class TorchSmokeScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TorchSmokeScript>&) {}

    // Drift per frame.
    static constexpr engine::Vec3 kDrift{-0.01f, 0.02f, 0};

    void frame() override;
};

} // namespace game
