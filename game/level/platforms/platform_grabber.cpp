/*
 * Takes bodies aboard a moving carrier on solid contact and lets them go when it ends. grab hangs
 * the rider under this object; while playerGrabbed holds, frame rewrites the hero's movementSpeed
 * from the subclass's speedAboard, and release puts the stored speed back before detaching him.
 * The stored speeds are read once in begin, so a bonus built on them does not pile up from frame
 * to frame.
 */
#include "game/level/platforms/platform_grabber.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/body/enemies_through_map.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/platform_riders.hpp"

namespace game {

namespace {
bool judgesItself(const engine::Object& o) {
    return o.layer() == 6 || o.layer() == 7;
}
} // namespace

void PlatformGrabber::begin() {
    playersController = world().findFirst<PlayersController>();
    pattern = "PlayerOneParent.*";
    // Compiled once here, so a later change to pattern has no effect on matching.
    regex_ = std::regex(pattern, std::regex::ECMAScript);
    findMover();
    if (playersController) {
        playerMov = playersController->movementSpeed;
        playerRunning = playersController->runningSpeed;
    }
}

float PlatformGrabber::storedSpeed(const PlayersController& pc) const {
    return pc.isrunning ? playerRunning : playerMov;
}

void PlatformGrabber::frame() {
    if (playerGrabbed && playersController) playersController->movementSpeed = speedAboard(*playersController);
}

void PlatformGrabber::collisionBegin(const engine::Collision& col) {
    try {
        grab(col);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlatformGrabber::collisionEnd(const engine::Collision& col) {
    try {
        release(col);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlatformGrabber::grab(const engine::Collision& col) {
    if (!col.otherObject) return;
    engine::Object& other = *col.otherObject;
    // Compares the positions of the two objects, not the contact point.
    const bool above = other.position().y > object().position().y;
    if (other.hasTag("PlayerOne")) {
        if (!above) return;
        velocityY = playersController->rB->velocity().y;
        // With the default tolerance of 0.05, a vertical speed of -0.03 boards and -2 does not.
        if (std::regex_search(other.name(), regex_) && std::abs(velocityY) <= tolerance) {
            playerGrabbed = true;
            carry(other, object());
        }
        // A hero who fails the test stops here, or the rule below would carry him anyway.
        return;
    }
    if (judgesItself(other)) return;
    // Crates, enemies and debris that land on top ride along.
    if (above) carry(other, object());
}

void PlatformGrabber::release(const engine::Collision& col) {
    if (!col.otherObject) return;
    engine::Object& other = *col.otherObject;
    if (other.hasTag("PlayerOne")) {
        if (!std::regex_search(other.name(), regex_) || !playerGrabbed) return;
        playerGrabbed = false;
        if (playersController) playersController->movementSpeed = storedSpeed(*playersController);
        other.detach();
        return;
    }
    if (judgesItself(other)) return;
    // An enemy that has a currentParent goes back under it instead of being left detached.
    if (auto* through = other.get<EnemiesThroughMap>()) {
        if (through->currentParent)
            other.attachTo(through->currentParent.get(), true);
        else
            other.detach();
        return;
    }
    other.detach();
}

} // namespace game
