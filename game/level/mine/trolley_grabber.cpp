/*
 * Moves the hero onto the trolley and makes the trolley stand in for him. Contact callbacks start
 * the boarding once the detector has set playerDetected, and a global flag keeps it from running
 * twice. Seating is kept separate so that a replacement body can join a ride already under way.
 */
#include "game/level/mine/trolley_grabber.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

using G = GlobalVarsInGame;

void TrolleyGrabber::describe(engine::TypeBuilder<TrolleyGrabber>& t) {
    t.field("playerMask", &TrolleyGrabber::playerMask);
    t.field("rockIsTrigger", &TrolleyGrabber::rockIsTrigger);
}

void TrolleyGrabber::collisionBegin(const engine::Collision& col) {
    if (col.otherObject && col.otherObject->tag() == "PlayerOne") HandlePlayerOnPlatform(*col.otherObject);
}
// Needed as well as the begin event: the detector may report the hero only after the contact has
// started.
void TrolleyGrabber::collisionStay(const engine::Collision& col) {
    if (col.otherObject && col.otherObject->tag() == "PlayerOne") HandlePlayerOnPlatform(*col.otherObject);
}

void TrolleyGrabber::HandlePlayerOnPlatform(engine::Object& player) {
    if (!playerDetected || G::playerOnTrolley) return;
    G::playerOnTrolley = true;
    if (rockIsTrigger)
        if (auto* outline = rockIsTrigger->findInChildren<engine::PolygonCollider>(true)) outline->setTrigger(true);
    Seat(player);
    // From now on tag checks for "PlayerOne", such as those of pickups and the rail windows,
    // accept the trolley itself.
    object().setTag("PlayerOne");
    if (auto* body = object().get<engine::Body>()) {
        // Lifts whatever constraints held the trolley's body before boarding, so that it can move
        // freely.
        body->setConstraints(engine::BodyConstraints::None);
        body->setMass(1);
    }
    if (playerMask) playerMask->setOwnActive(true);
    engine::log::info("The hero boards the trolley");
}

// Only the seating is repeated; the tag, mass and constraints set at boarding belong to the
// trolley and outlast a change of hero body.
void TrolleyGrabber::RegrabNakedPlayer(engine::Object& nakedPlayer) {
    Seat(nakedPlayer);
}

void TrolleyGrabber::Seat(engine::Object& player) {
    player.attachTo(object(), engine::Vec3{0, 0, 0}, engine::Quat::identity());
    if (auto* script = player.get<PlayerOneScript>())
        if (auto* sprite = object().get<engine::SpriteView>()) script->AddSpriteRenderer(*sprite);
    // From here the trolley is the only body: the hero's colliders ride on it.
    // Switched off at once, so that the old body takes no part in the rest of this step.
    if (auto* hinge = player.get<engine::Hinge>()) {
        // The hinge goes before the body, so no joint is left acting on a body that is already
        // off.
        hinge->setEnabled(false);
        world().destroy(hinge);
    }
    if (auto* body = player.get<engine::Body>()) {
        body->setEnabled(false);
        world().destroy(body);
    }
}

} // namespace game
