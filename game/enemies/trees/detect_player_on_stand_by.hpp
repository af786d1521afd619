#pragma once
// The trigger that wakes a dormant skeleton: the hero entering it (or the scene starting, when the
// skeleton needs no detection) makes its skeleton rise. It acts once and then removes itself.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class DetectPlayerOnStandBy : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DetectPlayerOnStandBy>& t);

    // The layer a woken skeleton goes to until it is up.
    static constexpr int kWokenLayer = 11;

    bool noNeedDetectionToRise = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    void Rise();

private:
    bool done_ = false;
};

} // namespace game
