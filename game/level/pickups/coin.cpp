/*
 * Adds to the global coin count when the hero touches the coin, by collision or by trigger, and
 * starts the pickup animation. Other collisions play the bounce sound and may normalise the body,
 * while water sets its damping.
 */
#include "game/level/pickups/coin.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void Coin::describe(engine::TypeBuilder<Coin>& t) {
    t.field("audioSourceCoinBounce", &Coin::audioSourceCoinBounce);
}

void Coin::wake() {
    animator = object().get<engine::StateAnimator>();
    rb = object().get<engine::Body>();
}

void Coin::collisionBegin(const engine::Collision& col) {
    if (col.otherObject && col.otherObject->tag() == "PlayerOne") {
        PickUp();
        return;
    }
    if (audioSourceCoinBounce) audioSourceCoinBounce->play();
    // Raising the mass to 1 makes this test fail from then on, so the change happens on one bounce
    // only.
    if (rb && rb->mass() < 1) {
        rb->setMass(1);
        rb->setGravityScale(1);
    }
}

void Coin::triggerBegin(engine::Collider& other) {
    if (other.object().tag() == "PlayerOne") PickUp();
    if (other.object().tag() == "Water" && rb) rb->setLinearDamping(2.1f);
}

// Where two waters overlap, leaving one sets the damping to 0; this puts 2.1 back while the coin
// is still in the other.
void Coin::triggerStay(engine::Collider& other) {
    if (other.object().tag() == "Water" && rb) rb->setLinearDamping(2.1f);
}

void Coin::triggerEnd(engine::Collider& other) {
    if (other.object().tag() == "Water" && rb) rb->setLinearDamping(0);
}

// A coin without a circle collider has no such guard, and each touch would count.
void Coin::PickUp() {
    // The disabled collider keeps a second touch in the same step from counting.
    auto* circle = object().get<engine::CircleCollider>();
    if (circle) {
        if (!circle->enabled()) return;
        circle->setEnabled(false);
    }
    ++G::currentCoins;
    if (animator) animator->setTriggerParam("Pickup");
}

} // namespace game
