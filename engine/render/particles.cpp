/*
 * Runs the playing state and cycle clock of a particle system; no single particles are simulated
 * here. play() and stop() change the state, and advance() moves the time each frame, wrapping a
 * looping system and ending the others. An end by time and an end by stop() both pass through
 * stopSelf(), so both report alike.
 */
#include "engine/render/particles.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {
template <class F> void forChildSystems(Object& root, F&& f) {
    for (Object* child : root.children())
        child->walk([&](Object& o) {
            for (const auto& c : o.components())
                if (auto* p = dynamic_cast<Particles*>(c.get())) f(*p);
        });
}
} // namespace

void Particles::describe(TypeBuilder<Particles>& t) {
    t.inherit<Renderer>();
    t.field("playOnAwake", &Particles::playOnAwake);
    t.field("duration", &Particles::duration);
    t.field("looping", &Particles::looping);
    t.field("emissionRate", &Particles::emissionRate);
    t.field("useUnscaledTime", &Particles::useUnscaledTime);
    t.field("reportStop", &Particles::reportStop);
    t.field("colorOverLifetimeEnabled", &Particles::colorOverLifetimeEnabled);
    t.field("trailsEnabled", &Particles::trailsEnabled);
    t.field("trailLifetime", &Particles::trailLifetime);
    t.field("trailRatio", &Particles::trailRatio);
    t.field("triggerColliders", &Particles::triggerColliders);
    t.field("boundsSize", &Particles::boundsSize);
    t.method("play", &Particles::playAll);
    t.method("stop", &Particles::stopAll);
}

void Particles::play(bool includeChildren) {
    // Playing a system that already runs does not rewind it.
    if (!playing_) time_ = 0;
    playing_ = true;
    // Passing false keeps each child system from starting a walk of its own.
    if (includeChildren) forChildSystems(object(), [](Particles& p) { p.play(false); });
}

void Particles::stop(bool includeChildren) {
    // The test keeps a second stop() from reporting again.
    if (playing_) stopSelf();
    if (includeChildren) forChildSystems(object(), [](Particles& p) { p.stop(false); });
}

void Particles::stopSelf() {
    // Cleared before the report, so a handler that calls stop() causes no second report, and one
    // that calls play() starts again from 0.
    playing_ = false;
    if (reportStop) reportStopped();
}

void Particles::reportStopped() {
    ++stopReports_;
    world().callByName(object(), "particlesStopped");
}

void Particles::onEnable() {
    Renderer::onEnable();
    if (playOnAwake) play(false);
}

// A system switched off goes quiet without a report; switching it on again starts afresh.
void Particles::onDisable() {
    playing_ = false;
    time_ = 0;
}

void Particles::advance(const Clock& clock) {
    if (!playing_) return;
    double dt = useUnscaledTime ? clock.unscaledDt() : clock.frameDt();
    time_ += dt;
    if (looping) {
        // With a duration of 5, a time of 5.2 wraps to 0.2. A zero duration is left out because
        // fmod by 0 gives NaN.
        if (duration > 0 && time_ >= duration) time_ = std::fmod(time_, static_cast<double>(duration));
        return;
    }
    // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1, yet must end a
    // duration of 1 on the tenth.
    if (time_ >= duration - 1e-9) stopSelf();
}

} // namespace engine
