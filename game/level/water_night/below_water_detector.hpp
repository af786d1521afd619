#pragma once
// The lower part of a water body: tells the water above whether the hero, or anything else, is deep in
// it, so that leaving the surface from there makes no splash.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class WaterScript;

class BelowWaterDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BelowWaterDetector>&) {}

    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    WaterScript* water() const;
};

} // namespace game
