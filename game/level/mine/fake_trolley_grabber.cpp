/*
 * When the hero touches this collider he is attached to it, and the FakeMove found at or above it
 * is told to start.
 */
#include "game/level/mine/fake_trolley_grabber.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "game/level/mine/fake_move.hpp"

namespace game {

void FakeTrolleyGrabber::describe(engine::TypeBuilder<FakeTrolleyGrabber>& t) {
    t.field("playerMask", &FakeTrolleyGrabber::playerMask);
}

void FakeTrolleyGrabber::begin() {
    platformRigidbody = findInParents<engine::Body>();
    fakeMove = findInParents<FakeMove>();
}

void FakeTrolleyGrabber::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject || col.otherObject->tag() != "PlayerOne") return;
    engine::Object& hero = *col.otherObject;
    // Checked before the flag is set, so repeated contacts log the boarding once.
    if (fakeMove && !fakeMove->playerOneOnPlat) engine::log::info("The hero boards the waypoint trolley");
    hero.attachTo(&object(), true);
    // Stops his own body from sliding along x while the platform carries him.
    if (auto* body = hero.get<engine::Body>()) body->setConstraints(engine::BodyConstraints::FreezeX);
    if (fakeMove) fakeMove->playerOneOnPlat = true;
    if (playerMask) playerMask->setOwnActive(true);
    // FakeMove sets the position directly, so gravity and impacts must not move the platform as
    // well.
    if (platformRigidbody) platformRigidbody->setType(engine::BodyType::Kinematic);
}

} // namespace game
