#pragma once
// A particle system as state: playing or stopped, how long one cycle lasts and whether it loops, what it
// emits and how its particles look. A non-looping system stops by itself after its duration; with
// reportStop set, stopping calls "particlesStopped" on the components of its object.
#include <any>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Object;

class Particles : public Renderer {
public:
    static void describe(TypeBuilder<Particles>& t);

    bool playOnAwake = true;
    float duration = 5;
    bool looping = true;
    float emissionRate = 10;
    bool useUnscaledTime = false;
    bool reportStop = false;

    bool colorOverLifetimeEnabled = false;
    // Curves and gradients are the data layer's assets; kept here as given.
    std::any colorOverLifetime;
    std::any sizeOverLifetime;

    bool trailsEnabled = false;
    float trailLifetime = 1;
    float trailRatio = 1;

    // Colliders the particles' trigger module watches; stored only.
    std::vector<Ref<Object>> triggerColliders;

    // The extent particles spread over, centred on the object.
    Vec2 boundsSize{1, 1};

    // Starts (or restarts a stopped system from time 0); children's systems too when asked.
    void play(bool includeChildren = true);
    void stop(bool includeChildren = true);
    // Forms callable by name, children included.
    void playAll() { play(true); }
    void stopAll() { stop(true); }
    bool isPlaying() const { return playing_; }
    bool hasStopped() const { return !playing_; }
    // Seconds into the current cycle.
    double time() const { return time_; }
    // A burst of particles, counted.
    void emit(int count) { emitted_ += count > 0 ? count : 0; }
    int emitted() const { return emitted_; }
    int stopReports() const { return stopReports_; }

    Rect bounds() const override { return transformedBounds(boundsSize * -0.5f, boundsSize * 0.5f); }

    void onEnable() override;
    void onDisable() override;

protected:
    void advance(const Clock& clock) override;

private:
    void stopSelf();
    void reportStopped();

    bool playing_ = false;
    double time_ = 0;
    int emitted_ = 0;
    int stopReports_ = 0;
};

} // namespace engine
