#pragma once
// The carrier of a circling platform: the hero moves a little faster whichever way he walks on it.
#include "engine/core/ref.hpp"
#include "game/level/platforms/platform_grabber.hpp"

namespace game {

class CircleMovement;

class PlatformRotatoryGrabber : public PlatformGrabber {
public:
    static void describe(engine::TypeBuilder<PlatformRotatoryGrabber>& t) { describeShared(t); }

    engine::Ref<CircleMovement> circleMovement;

protected:
    void findMover() override;
    float speedAboard(const PlayersController& pc) override;
};

} // namespace game
