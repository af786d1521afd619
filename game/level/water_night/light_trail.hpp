#pragma once
// A light that follows the hero for a while: it pulses, slower and slower over its life, then fades out
// smoothly in its last seconds and is gone. Dim on night maps, bright elsewhere.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
class Particles;
} // namespace engine

namespace game {

class GameManager;
class PlayerOneScript;

class LightTrail : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LightTrail>& t);

    // The pulse's brightest value on night maps and elsewhere, and its frequency range (Hz).
    static constexpr float kNightMaxIntensity = 0.3f;
    static constexpr float kDayMaxIntensity = 2;
    static constexpr float kSlowestPulse = 0.2f;
    static constexpr float kFastestPulse = 1.5f;
    // How high above the hero's origin the light rides.
    static constexpr float kAboveHero = 0.5f;

    engine::Ref<PlayerOneScript> playerOneScript;
    engine::Ref<engine::Object> playerOne;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Light> light2D;
    engine::Ref<engine::Particles> particleSystem;
    float timeAlive = 50;
    float initialTimeAlive = 0;
    float fadeStartTime = 0;
    float lightBlinkFrequency = 0;
    float minIntensity = 0.2f;
    float maxIntensity = 0.9f;
    float fadeEffectDuration = 2;

    void begin() override;
    void frame() override;

    void LightControl();
    void ParticleControl();

private:
    void findHero();
    bool fading() const { return timeAlive <= fadeStartTime; }
    float fadeFraction() const;
};

} // namespace game
