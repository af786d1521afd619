#pragma once
// A hatch or drop-bridge hanging on a hinge: held shut, or free to swing open under its motor.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"

namespace game {

class Hatch : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Hatch>& t);

    int HatchID = 0;
    bool blockMoving = false;
    engine::Ref<engine::Object> thingToShow;
    bool specialHatch = false;
    engine::Ref<engine::Hinge> HJoint;
    bool wantItFlacidFalling = false;
    engine::Ref<engine::Body> rb;

    void begin() override;

    // Applies blockMoving to the joint, then shows or hides thingToShow.
    void HatchManager();
    void BlockHatch();
    void RestoreHatch();

private:
    // The lower limit as the scene set it; only the upper one moves.
    float lowerLimit_ = 0;
    bool lowerTaken_ = false;
    void takeParts();
};

} // namespace game
