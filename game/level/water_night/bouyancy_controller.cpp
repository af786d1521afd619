#include "game/level/water_night/bouyancy_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/collider.hpp"

namespace game {

namespace {
// The water's density while the hero is in it; without him it lifts nothing.
constexpr float kDensityWithHero = 2;
constexpr float kDensityWithoutHero = 0;
} // namespace

void BouyancyController::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (auto* b = get<engine::Buoyancy>()) b->setDensity(kDensityWithHero);
}

void BouyancyController::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (auto* b = get<engine::Buoyancy>()) b->setDensity(kDensityWithoutHero);
}

} // namespace game
