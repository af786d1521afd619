#pragma once
// The carrier of a left-and-right platform: the hero walks faster against the platform's motion, so he
// can still make headway over it.
#include "engine/core/ref.hpp"
#include "game/level/platforms/platform_grabber.hpp"

namespace game {

class PlatformHorizontalMove;

class PlatformHorizontalGrabber : public PlatformGrabber {
public:
    static void describe(engine::TypeBuilder<PlatformHorizontalGrabber>& t) { describeShared(t); }

    // Copies of the mover's direction and speed, refreshed while the hero is aboard.
    int dir = 0;
    float speed = 0;
    engine::Ref<PlatformHorizontalMove> platformHorizontalMove;

protected:
    void findMover() override;
    float speedAboard(const PlayersController& pc) override;
};

} // namespace game
