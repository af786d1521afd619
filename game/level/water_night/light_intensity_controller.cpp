/*
 * Sinks globalLight to kDimmed once a collider tagged PlayerOne enters. The trigger stamps
 * startTime and starts a routine that lowers the intensity frame by frame.
 */
#include "game/level/water_night/light_intensity_controller.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LightIntensityController::describe(engine::TypeBuilder<LightIntensityController>& t) {
    using L = LightIntensityController;
    t.field("globalLight", &L::globalLight).field("duration", &L::duration);
    t.routine("ChangeLightIntensity", &L::ChangeLightIntensity);
}

void LightIntensityController::begin() {
    if (globalLight) initialIntensity = globalLight->intensity;
    targetIntensity = kDimmed;
}

void LightIntensityController::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // Must be set before the routine starts, since its elapsed time is measured from here.
    startTime = static_cast<float>(world().clock().gameTime());
    startRoutine(ChangeLightIntensity());
}

engine::Routine LightIntensityController::ChangeLightIntensity() {
    auto elapsed = [this] { return static_cast<float>(world().clock().gameTime()) - startTime; };
    while (elapsed() < duration) {
        if (globalLight) {
            // The fraction applies to the gap still left, not to the starting one: at t 0.5 an
            // intensity of 1.0 becomes 0.545 in that frame.
            const float t = duration > 0 ? std::clamp(elapsed() / duration, 0.0f, 1.0f) : 1.0f;
            globalLight->intensity += (kDimmed - globalLight->intensity) * t;
        }
        co_await engine::nextFrame();
    }
    // Lands on the exact value, and does the whole change when duration is zero or less.
    if (globalLight) globalLight->intensity = kDimmed;
}

} // namespace game
