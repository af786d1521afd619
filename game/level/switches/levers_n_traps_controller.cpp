/*
 * Routes an id to the targets that carry it. begin() fills one list per kind, and each finder
 * walks its own list and acts on every match, so several targets can share an id and an unknown id
 * does nothing. Hatches, saws and doors change to their opposite state, while arrow throwers and
 * traps are only set off. The finders skip empty references, since the lists are not refilled
 * after begin().
 */
#include "game/level/switches/levers_n_traps_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// The list passed in decides which type is searched for. Clearing first matters because a target
// listed twice would be toggled twice by one pull and end up unchanged.
template <class T> void collect(engine::World& world, std::vector<engine::Ref<T>>& into) {
    into.clear();
    for (T* target : world.findAll<T>(true))
        into.emplace_back(target);
}

// Expects the state after the flip, so call it once moving has been changed.
void logSaw(const engine::Object& saw, bool moving) {
    engine::log::info("The saw '" + saw.name() + (moving ? "' starts to run" : "' stops"));
}

} // namespace

// Registers the finders so that they can be reached by name, each with an id as its argument.
void LeversNTrapsController::describe(engine::TypeBuilder<LeversNTrapsController>& t) {
    t.method("HatchFinder", &LeversNTrapsController::HatchFinder)
        .method("ArrowThrowerFinder", &LeversNTrapsController::ArrowThrowerFinder)
        .method("SawHFinder", &LeversNTrapsController::SawHFinder)
        .method("SawLFinder", &LeversNTrapsController::SawLFinder)
        .method("TrapFinder", &LeversNTrapsController::TrapFinder)
        .method("DoorFinder", &LeversNTrapsController::DoorFinder)
        .method("ADoorFinder", &LeversNTrapsController::ADoorFinder);
}

void LeversNTrapsController::begin() {
    collect(world(), hatchs);
    collect(world(), arrowThrower);
    collect(world(), sawH);
    collect(world(), sawL);
    collect(world(), trap);
    collect(world(), doors);
    collect(world(), aDoors);
}

void LeversNTrapsController::HatchFinder(int id) {
    for (const engine::Ref<Hatch>& hatch : hatchs) {
        // Each match flips its own state: if two hatches share id 4 and one is blocked, a pull
        // frees that one and blocks the other.
        if (!hatch || hatch->HatchID != id) continue;
        hatch->blockMoving = !hatch->blockMoving;
        // The hatch's last child is what the hero stands on: ground only while the hatch is free.
        engine::Object& body = hatch->object();
        // A special hatch keeps its tag. The child count is checked because an empty hatch would
        // give the index -1.
        if (!hatch->specialHatch && body.numChildren() > 0)
            body.child(body.numChildren() - 1)->setTag(hatch->blockMoving ? "Untagged" : "Ground");
        // Called after the flip, so the hatch acts on the new blockMoving.
        hatch->HatchManager();
        engine::log::info("The hatch '" + body.name() + (hatch->blockMoving ? "' is held shut" : "' swings free"));
    }
}

void LeversNTrapsController::ArrowThrowerFinder(int id) {
    for (const engine::Ref<ArrowThrower>& thrower : arrowThrower) {
        if (!thrower || thrower->aThrowerID != id) continue;
        // Revealing comes first, and live() is asked only afterwards. A thrower that has already
        // shot is not fired again while hasShot stays set.
        if (!thrower->hasRevealed) thrower->Reveal();
        if (!thrower->hasShot && thrower->live()) thrower->Shoot();
    }
}

void LeversNTrapsController::SawHFinder(int id) {
    for (const engine::Ref<Saw_H>& saw : sawH)
        if (saw && saw->sawID == id) {
            // Flips the saw rather than setting it, so the next pull with the same id reverses
            // this one.
            saw->moving = !saw->moving;
            logSaw(saw->object(), saw->moving);
        }
}

void LeversNTrapsController::SawLFinder(int id) {
    for (const engine::Ref<Saw_L>& saw : sawL)
        if (saw && saw->sawID == id) {
            saw->moving = !saw->moving;
            logSaw(saw->object(), saw->moving);
        }
}

void LeversNTrapsController::TrapFinder(int id) {
    for (const engine::Ref<Trap>& target : trap)
        if (target && target->trapID == id) {
            engine::log::info("The trap '" + target->object().name() + "' falls");
            // Passes true on each pull, so pulling again repeats the request and never takes it
            // back.
            target->ActivateTrap(true);
        }
}

void LeversNTrapsController::DoorFinder(int id) {
    for (const engine::Ref<OpenedOrClosedDoor>& door : doors) {
        if (!door || door->doorID != id) continue;
        // Chosen door by door: with one open and one closed door under the same id, a pull swaps
        // them.
        if (door->isOpened)
            door->CloseTheDoor();
        else
            door->OpenTheDoor();
    }
}

void LeversNTrapsController::ADoorFinder(int id) {
    for (const engine::Ref<AutomaticDoor>& door : aDoors) {
        if (!door || door->doorID != id) continue;
        if (door->isOpened)
            door->CloseTheDoor();
        else
            door->OpenTheDoor();
        engine::log::info("The sliding door '" + door->object().name() + (door->isOpened ? "' opens" : "' closes"));
    }
}

} // namespace game
