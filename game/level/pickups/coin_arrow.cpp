/*
 * Counts this coin into the shared total when something tagged "PlayerOne" enters its trigger,
 * then starts the pickup animation. Unlike the ordinary coin, it does not react to solid
 * collisions or water.
 */
#include "game/level/pickups/coin_arrow.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/circle_collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void CoinArrow::describe(engine::TypeBuilder<CoinArrow>& t) {
    t.field("audioSourceCoinBounce", &CoinArrow::audioSourceCoinBounce);
}

void CoinArrow::wake() {
    animator = object().get<engine::StateAnimator>();
    rb = object().get<engine::Body>();
}

void CoinArrow::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    auto* circle = object().get<engine::CircleCollider>();
    if (circle) {
        // A disabled circle collider marks the coin as taken, so a second touch in the same step
        // adds nothing.
        if (!circle->enabled()) return;
        circle->setEnabled(false);
    }
    ++G::currentCoins;
    // Logged after the increment, so the total shown includes this coin.
    engine::log::info("The hero takes the coin '" + object().name() + "' (coins: " + std::to_string(G::currentCoins) +
                      ")");
    if (animator) animator->setTriggerParam("Pickup");
}

} // namespace game
