#pragma once
// The trolley framing: while the hero rides, the view keeps him near the left edge with the track ahead
// in view; off the trolley the ordinary centred framing returns.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class FollowCamera;
}

namespace game {

class ChangeCameraOnTrolley : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChangeCameraOnTrolley>& t);

    static constexpr float rideLookAhead = 0.291f;
    static constexpr float rideScreenX = 0.05f;
    static constexpr float walkLookAhead = 1.0f;
    static constexpr float walkScreenX = 0.5f;

    engine::Ref<engine::FollowCamera> vcam;

    void TrolleyCameraOn();
    void TrolleyCameraOff();

private:
    engine::FollowCamera* camera();
};

} // namespace game
