#pragma once
// A vanishing platform, on a trigger just above it (a child of the platform): 0.3 s after the hero's
// feet come to rest on it, or a pushed crate rolls onto it, the platform goes; the scene's platform
// controller brings it back 2 s later.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlatformController;
class PlayersController;

class PDisap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PDisap>& t);

    static constexpr double kVanishDelay = 0.3;

    engine::Ref<PlatformController> platController;
    engine::Ref<PlayersController> playerController;
    bool coroutineStarted = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;

private:
    // The hero's feet at rest: his body's vertical speed reads exactly 0.
    bool feetAtRest(const engine::Collider& other);
    void startCountdown();
    engine::Routine Countdown();
};

} // namespace game
