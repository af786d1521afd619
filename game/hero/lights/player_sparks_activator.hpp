#pragma once
// Switches the sparks of the hero's torch or lamp with its light: on at once, and off by letting the
// emitted sparks fade for 3 s before the emitter goes.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class PlayerSparksActivator : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayerSparksActivator>& t);

    // How long the last sparks fade before the emitter is switched off.
    static constexpr double kFadeSeconds = 3;

    engine::Ref<engine::Object> whichCandleToSpark;
    bool istorch = false;
    bool alreadyDeactivated = false;

    void frame() override;

    void DeactivateSparks();
    engine::Routine DelayedSparksTurnOff();
};

} // namespace game
