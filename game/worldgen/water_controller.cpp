/*
 * Slows the hero while he is in a water zone and restores him when he has left. Two counters work
 * together: touching_ counts his colliders within one zone, and the static zones_ counts occupied
 * zones across all instances. The hero's own speed and jump force are static as well, so whichever
 * zone is left last can restore them. Trigger exits and the zone's destruction both end in leave.
 */
#include "game/worldgen/water_controller.hpp"

#include "engine/app/application.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

engine::Object* WaterController::heroBody(engine::Collider& other) {
    // A collider may sit on a child object, so the hero component is looked for on the object
    // owning its physics body, or on the collider's own object if it has no body.
    engine::Body* body = other.body();
    engine::Object& o = body ? body->object() : other.object();
    return o.get<PlayerOneScript>() ? &o : nullptr;
}

void WaterController::setSorting(const char* layer) {
    for (auto& r : characterSpriteRenderers)
        if (r) r->sortingLayer = layer;
}

void WaterController::triggerBegin(engine::Collider& other) {
    playersController = world().findFirst<PlayersController>();
    engine::Object* body = heroBody(other);
    if (!body) return;
    // One body enters with each of its colliders; the zone counts once.
    if (touching_++ > 0) return;
    playerOne = body;
    engine::Body* rb = body->get<engine::Body>();
    const float dt = static_cast<float>(app().clock().frameDt());
    if (rb) rb->setVelocity(rb->velocity() * (kVelocityKept * dt));
    if (playersController) {
        // With an own speed of 6, entering zone A stores 6 and sets 2. Entering B then stores
        // nothing, as the speed is already 2. Leaving A keeps 2, and leaving B restores 6.
        PlayersController& pc = *playersController;
        // Only the first of overlapping zones sees the hero's own values.
        if (zones_++ == 0) {
            storedSpeed_ = pc.movementSpeed;
            storedJump_ = pc.jumpForce;
        }
        lastMovSpeed = storedSpeed_;
        lastJumpForce = storedJump_;
        pc.movementSpeed = kWaterSpeed;
        pc.jumpForce = kWaterJump;
    }
    if (rb) rb->setVelocity(rb->velocity() * (kVelocityKept * dt));
    // The sprite list is built from the body's first child and reused on later entries while that
    // child is still referenced.
    if (!playerSprites) {
        playerSprites = body->child(0);
        characterSpriteRenderers.clear();
        if (playerSprites)
            for (engine::SpriteView* r : playerSprites->findAllInChildren<engine::SpriteView>(true))
                characterSpriteRenderers.emplace_back(r);
    }
    setSorting(kBehindLayer);
}

void WaterController::triggerEnd(engine::Collider& other) {
    playersController = world().findFirst<PlayersController>();
    engine::Object* body = heroBody(other);
    // An exit with no counted entry is ignored, which keeps touching_ from going below zero.
    if (!body || touching_ == 0) return;
    if (--touching_ > 0) return;
    leave(body);
}

void WaterController::destroyed() {
    if (touching_ == 0) return;
    // Zeroed before leaving, so a trigger exit arriving later for this zone returns early and does
    // not count the departure twice.
    touching_ = 0;
    playersController = world().findFirst<PlayersController>();
    leave(playerOne.get());
}

void WaterController::leave(engine::Object* body) {
    // The check for a positive count matters after resetZones: a zone still occupied then neither
    // drives the count negative nor restores old values.
    if (zones_ > 0 && --zones_ == 0 && playersController) {
        playersController->movementSpeed = storedSpeed_;
        playersController->jumpForce = storedJump_;
    }
    if (body)
        if (engine::Body* rb = body->get<engine::Body>()) rb->setLinearDamping(0);
    setSorting(kFrontLayer);
}

} // namespace game
