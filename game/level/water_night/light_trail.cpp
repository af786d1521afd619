/*
 * Keeps its object just above the hero, pulses the light on it and destroys the object when
 * timeAlive runs out. begin looks up the parts and sets the brightness range; after that frame
 * drives everything. LightControl and ParticleControl both read timeAlive, so they run before it
 * is reduced and see the same value within a frame.
 */
#include "game/level/water_night/light_trail.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void LightTrail::describe(engine::TypeBuilder<LightTrail>& t) {
    using L = LightTrail;
    t.field("timeAlive", &L::timeAlive)
        .field("minIntensity", &L::minIntensity)
        .field("maxIntensity", &L::maxIntensity)
        .field("fadeEffectDuration", &L::fadeEffectDuration);
    t.method("LightControl", &L::LightControl).method("ParticleControl", &L::ParticleControl);
}

void LightTrail::findHero() {
    playerOneScript = world().findFirst<PlayerOneScript>();
    playerOne = playerOneScript ? &playerOneScript->object() : nullptr;
}

void LightTrail::begin() {
    findHero();
    light2D = get<engine::Light>();
    particleSystem = get<engine::Particles>();
    gameManager = world().findFirst<GameManager>();
    initialTimeAlive = timeAlive;
    fadeStartTime = timeAlive - fadeEffectDuration;
    // Overrides any value the described field held; without a GameManager the day value is used.
    maxIntensity = gameManager && gameManager->nightMode ? kNightMaxIntensity : kDayMaxIntensity;
    if (light2D) light2D->intensity = maxIntensity;
}

// Gives 1 until timeAlive falls below fadeEffectDuration, then drops linearly to 0: with a
// duration of 2, one second left gives 0.5. A duration of zero or less gives 0 instead of dividing
// by it.
float LightTrail::fadeFraction() const {
    return fadeEffectDuration > 0 ? std::clamp(timeAlive / fadeEffectDuration, 0.0f, 1.0f) : 0.0f;
}

void LightTrail::frame() {
    // Looks again on each frame without a hero; until one is found the light stays where it is.
    if (!playerOne) findHero();
    if (playerOne) {
        const engine::Vec3 at = playerOne->position();
        object().setPosition({at.x, at.y + kAboveHero, 0});
    }
    LightControl();
    ParticleControl();
    timeAlive -= static_cast<float>(world().clock().frameDt());
    if (timeAlive <= 0) world().destroy(&object());
}

void LightTrail::LightControl() {
    if (!light2D) return;
    if (!fading()) {
        const float span = initialTimeAlive - fadeStartTime;
        const float p = span != 0 ? std::clamp((timeAlive - fadeStartTime) / span, 0.0f, 1.0f) : 0.0f;
        lightBlinkFrequency = kSlowestPulse + (kFastestPulse - kSlowestPulse) * p;
    } else {
        lightBlinkFrequency = kFastestPulse;
    }
    // The sine is mapped from -1..1 to 0..1, so the light swings between minIntensity and
    // maxIntensity. With 0.2 and 0.3, a sine of 0 gives 0.25.
    const double phase = 2 * std::numbers::pi * world().clock().gameTime() * lightBlinkFrequency;
    float intensity =
        minIntensity + (maxIntensity - minIntensity) * (0.5f + 0.5f * static_cast<float>(std::sin(phase)));
    if (fading()) {
        const float f = fadeFraction();
        // Smoothstep eases both ends of the fade: f of 1 leaves the pulse unchanged, 0.25 scales
        // it to about 0.16, and 0 puts it out.
        intensity *= f * f * (3 - 2 * f);
    }
    light2D->intensity = intensity;
}

void LightTrail::ParticleControl() {
    if (!particleSystem || !fading()) return;
    particleSystem->emissionRate *= fadeFraction();
}

} // namespace game
