/*
 * The hero's touch pays the bag into the shared coin count, then plays a sound, leaves the
 * optional effect and destroys the bag.
 */
#include "game/level/pickups/money_bag.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void MoneyBag::describe(engine::TypeBuilder<MoneyBag>& t) {
    t.field("moneyAmount", &MoneyBag::moneyAmount);
    t.field("pickupEffect", &MoneyBag::pickupEffect);
}

void MoneyBag::begin() {
    soundManager = world().findFirst<SoundManager>();
}

void MoneyBag::triggerBegin(engine::Collider& other) {
    // Destruction pending takes the place of a collected flag: with 100 coins and a bag of 50, the
    // first touch gives 150, and another one before the bag is gone does not make it 200.
    if (other.object().tag() != "PlayerOne" || object().pendingDestroy()) return;
    G::currentCoins += moneyAmount;
    engine::log::info("The hero takes a money bag of " + std::to_string(moneyAmount) +
                      " coins (coins: " + std::to_string(G::currentCoins) + ")");
    if (soundManager) soundManager->Play("payCoins", false);
    // The effect is an object of its own, placed where the bag lies.
    if (pickupEffect) engine::instantiate(world(), pickupEffect, object().position(), object().rotation());
    world().destroy(&object());
}

} // namespace game
