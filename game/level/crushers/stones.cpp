/*
 * Reacts to a trigger contact with an object that carries DeactivateStones: it remembers that
 * marker and, after a delay, retags its own object as ground.
 */
#include "game/level/crushers/stones.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/crushers/deactivate_stones.hpp"

namespace game {
namespace {

constexpr double kGroundDelay = 2;

} // namespace

void Stones::describe(engine::TypeBuilder<Stones>& t) {
    // callLater is given the method as a string, so this name and the one in triggerBegin have to
    // match.
    t.method("DelayedGroundTag", &Stones::DelayedGroundTag);
}

void Stones::triggerBegin(engine::Collider& other) {
    auto* marker = other.object().get<DeactivateStones>();
    if (!marker) return;
    deactivate = marker;
    callLater("DelayedGroundTag", kGroundDelay);
}

void Stones::DelayedGroundTag() {
    object().setTag("Ground");
    engine::log::info("The stone '" + object().name() + "' has settled: it is ground to stand on now");
}

} // namespace game
