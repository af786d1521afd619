/*
 * Keeps the aura on the hero and ends it after a set time. Each frame moves it, advances fadeTimer
 * and, once the closing stretch begins, rewrites the particles' gradient with scaled alphas. The
 * scaling starts from copies taken in begin, and at the full duration the object destroys itself.
 */
#include "game/flow/checkpoints/aura_move.hpp"

#include <any>
#include <memory>

#include "engine/core/mathf.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {
namespace {

// The gradient a particle system's colour over lifetime holds, if any.
const engine::Gradient* gradientOf(const engine::Particles& particles) {
    if (!particles.colorOverLifetimeEnabled) return nullptr;
    // The setting may hold a gradient directly or through a shared pointer. Either way the result
    // points at data this class does not own, so begin copies it.
    if (const auto* g = std::any_cast<engine::Gradient>(&particles.colorOverLifetime)) return g;
    if (const auto* p = std::any_cast<std::shared_ptr<engine::Gradient>>(&particles.colorOverLifetime)) return p->get();
    return nullptr;
}

} // namespace

void AuraMove::describe(engine::TypeBuilder<AuraMove>& t) {
    t.field("particleSystemDuration", &AuraMove::particleSystemDuration)
        .field("fadeOutDuration", &AuraMove::fadeOutDuration)
        .field("maxAlpha", &AuraMove::maxAlpha)
        .field("pingPongFrequency", &AuraMove::pingPongFrequency);
}

void AuraMove::findHero() {
    playerOneScript = world().findFirst<PlayerOneScript>();
    playerOne = playerOneScript ? &playerOneScript->object() : nullptr;
}

void AuraMove::begin() {
    findHero();
    playersController = world().findFirst<PlayersController>();
    particleSystem = findInChildren<engine::Particles>(true);
    const engine::Gradient* gradient = particleSystem ? gradientOf(*particleSystem) : nullptr;
    colorOverLifetime = gradient != nullptr;
    if (gradient) {
        originalGradient = *gradient;
        originalAlphaKeys = gradient->alphaKeys();
    }
}

void AuraMove::frame() {
    // Searches again whenever there is no hero to follow; until one is found the aura stays where
    // it is while its time runs on.
    if (!playerOne) findHero();
    if (playerOne) {
        engine::Vec3 p = playerOne->position();
        bool swimming = playersController && playersController->isSwimming;
        // The aura sits half a unit above the hero's position, except while swimming, and its
        // depth is held at zero.
        object().setPosition({p.x, swimming ? p.y : p.y + 0.5f, 0});
    }
    fadeTimer += static_cast<float>(world().clock().frameDt());

    // With the defaults this is 50 - 10 = 40, so the fade runs from second 40 to second 50.
    float fadeStart = particleSystemDuration - fadeOutDuration;
    if (fadeTimer >= fadeStart) {
        isFading = true;
        if (colorOverLifetime && particleSystem) fadeParticles();
    }
    if (fadeTimer >= particleSystemDuration) {
        if (particleSystem) particleSystem->stop(true);
        world().destroy(&object());
    }
}

void AuraMove::fadeParticles() {
    // Measures from the start of the fade: with the defaults u goes from 0 to 10.
    float u = pingPongFrequency * (fadeTimer - (particleSystemDuration - fadeOutDuration));
    float factor = engine::mathf::triangleWave(u, maxAlpha);
    // Starts from the original alphas each time. Scaling the previous frame's keys would multiply
    // the factors together and soon wipe the aura out.
    fadedKeys_.assign(originalAlphaKeys.begin(), originalAlphaKeys.end());
    for (engine::GradientAlphaKey& key : fadedKeys_)
        key.alpha *= factor;
    // A new gradient replaces the setting, so one held through a shared pointer is not itself
    // altered. The colour keys stay as they were.
    particleSystem->colorOverLifetime = engine::Gradient(originalGradient.colorKeys(), fadedKeys_);
}

} // namespace game
