/*
 * Turns the hero's horizontal speed into one float on this sprite's material. begin() caches the
 * controller, the material and the resting value; after that the trigger callbacks compare the
 * speed with the controller's threshold and either start an easing routine or write the value
 * directly. The callbacks give up early without a controller or a material, and the routines rely
 * on that check. The two running flags tell the callbacks when a routine is already writing the
 * value.
 */
#include "game/level/scenery/grass_external_velocity_trigger.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/scenery/grass_velocity_controller.hpp"

namespace game {

// Searches the world only while the script or the body is missing, so the callbacks can call it
// every time at little cost.
void GrassExternalVelocityTrigger::findHero() {
    if (_playerOneScript && _playerRB) return;
    _playerOneScript = world().findFirst<PlayerOneScript>();
    _playerOne = _playerOneScript ? &_playerOneScript->object() : nullptr;
    _playerRB = _playerOneScript ? _playerOneScript->get<engine::Body>() : nullptr;
}

void GrassExternalVelocityTrigger::begin() {
    findHero();
    _grassVelocityController = findInParents<GrassVelocityController>();
    if (auto* sprite = get<engine::SpriteView>(); sprite && sprite->material) _material = sprite->ownMaterial();
    // Read before any bend is written, because both routines treat this value as the rest
    // position.
    if (_material) _startingXVelocity = _material->getFloat(GrassVelocityController::kInfluence);
}

float GrassExternalVelocityTrigger::influence() const {
    return _material ? _material->getFloat(GrassVelocityController::kInfluence) : 0;
}

// Compares magnitudes, so running left counts too: with a threshold of 5, a speed of -6 is fast
// and 5 is not. It dereferences the controller, so callers must check that first.
bool GrassExternalVelocityTrigger::fast(float vx) const {
    return std::fabs(vx) > std::fabs(_grassVelocityController->VelocityTheshold);
}

void GrassExternalVelocityTrigger::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne") || !_grassVelocityController || !_material) return;
    findHero();
    if (_easeInCoroutineRunning || !_playerRB) return;
    const float vx = _playerRB->velocity().x;
    // The sign of the speed gives the direction of the bend: at strength 0.25, a speed of -8 gives
    // a target of -2.
    if (fast(vx)) startRoutine(EaseIn(vx * _grassVelocityController->ExternalInfluenceStrength));
}

void GrassExternalVelocityTrigger::triggerStay(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne") || !_grassVelocityController || !_material) return;
    findHero();
    if (!_playerRB) return;
    const float vx = _playerRB->velocity().x;
    const float strength = _grassVelocityController->ExternalInfluenceStrength;
    // Only a crossing of the threshold starts a routine: with a threshold of 5, going from 6 to 4
    // eases out and from 4 to 6 eases in. A speed that stays fast is written directly, but only
    // while no routine runs, so the two don't fight over the value.
    if (fast(_velocityLastFrame) && !fast(vx))
        startRoutine(EaseOut());
    else if (!fast(_velocityLastFrame) && fast(vx))
        startRoutine(EaseIn(vx * strength));
    else if (!_easeInCoroutineRunning && !_easeOutCoroutineRunning && fast(vx))
        _grassVelocityController->InfluenceGrass(*_material, vx * strength);
    _velocityLastFrame = vx;
}

void GrassExternalVelocityTrigger::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne") || !_grassVelocityController || !_material) return;
    startRoutine(EaseOut());
}

// Moves linearly from rest to a target fixed at the start. With rest 0, target 2 and 0.15 s, the
// value after 0.05 s is about 0.67. The clamp makes the last step land exactly on the target when
// a frame overshoots; a duration of zero writes nothing.
engine::Routine GrassExternalVelocityTrigger::EaseIn(float target) {
    _easeInCoroutineRunning = true;
    const float duration = _grassVelocityController->EaseInTime;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += static_cast<float>(world().clock().frameDt());
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        _grassVelocityController->InfluenceGrass(*_material, _startingXVelocity + (target - _startingXVelocity) * f);
        co_await engine::nextFrame();
    }
    _easeInCoroutineRunning = false;
}

engine::Routine GrassExternalVelocityTrigger::EaseOut() {
    _easeOutCoroutineRunning = true;
    // Starts from the bend as it is now, not from the full target, so an ease-in cut short doesn't
    // make the grass jump.
    const float from = influence();
    const float duration = _grassVelocityController->EaseOutTime;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += static_cast<float>(world().clock().frameDt());
        const float f = std::clamp(elapsed / duration, 0.0f, 1.0f);
        _grassVelocityController->InfluenceGrass(*_material, from + (_startingXVelocity - from) * f);
        co_await engine::nextFrame();
    }
    _easeOutCoroutineRunning = false;
}

} // namespace game
