/*
 * Drives a light's intensity with one routine started in onEnable: a random wait, then two
 * alternating sweeps without end. Each sweep is a routine of its own, and the next starts only
 * when it has finished.
 */
#include "game/level/water_night/algae_light.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AlgaeLight::describe(engine::TypeBuilder<AlgaeLight>& t) {
    using A = AlgaeLight;
    t.field("minIntensity", &A::minIntensity)
        .field("maxIntensity", &A::maxIntensity)
        .field("duration", &A::duration)
        .field("randomStartDelayMin", &A::randomStartDelayMin)
        .field("randomStartDelayMax", &A::randomStartDelayMax);
}

void AlgaeLight::onEnable() {
    light2d = get<engine::Light>();
    startRoutine(DelayedStart());
}

// Ends the running sweep along with DelayedStart, so enabling again begins with a new random wait.
void AlgaeLight::onDisable() {
    stopAllRoutines();
}

engine::Routine AlgaeLight::DelayedStart() {
    co_await engine::waitGame(engine::Random::global().real(randomStartDelayMin, randomStartDelayMax));
    for (;;) {
        co_await engine::until(startRoutine(Sweep(minIntensity, maxIntensity)));
        co_await engine::until(startRoutine(Sweep(maxIntensity, minIntensity)));
    }
}

// Linear in time: with the defaults, 0.5 seconds into an upward sweep gives 1.2 + 0.25 * 0.54 =
// 1.335.
engine::Routine AlgaeLight::Sweep(float from, float to) {
    float t = 0;
    while (t < duration) {
        if (light2d) light2d->intensity = from + std::clamp(t / duration, 0.0f, 1.0f) * (to - from);
        co_await engine::nextFrame();
        t += static_cast<float>(world().clock().frameDt());
    }
    // The last step inside the loop falls short of the end value, so it is set exactly here.
    if (light2d) light2d->intensity = to;
}

} // namespace game
