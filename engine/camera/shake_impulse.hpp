#pragma once
// One shake sent by an emitter: its force and when, with the emitter's duration and strength taken at
// the time, so the shake runs its course even if the emitter goes.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class ShakeEmitter;

struct ShakeImpulse {
    Ref<ShakeEmitter> emitter;
    Vec3 force;
    double time = 0; // game time
    float duration = 0;
    float strength = 1;

    // force × strength × (1 − age / duration) while 0 ≤ age < duration, else zero.
    Vec3 offsetAt(double now) const;
};

} // namespace engine
