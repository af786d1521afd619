#pragma once
// A kinematic platform that hops along a height curve over time; a hero standing on it keeps his height
// on it through each move.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/curve.hpp"
#include "engine/physics/body.hpp"

namespace game {

class PlatformJumper : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformJumper>& t);

    float etime = 0;
    // Height above the start over time.
    engine::Curve curve;
    float startPosY = 0;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Object> playerTransform;

    void begin() override;
    void physicsStep() override;

private:
    // The rider's height on the platform before the last move, put back once the move is done.
    bool riderHeld_ = false;
    float riderLocalY_ = 0;
};

} // namespace game
