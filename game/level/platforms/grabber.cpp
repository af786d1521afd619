/*
 * Takes riders aboard on trigger entry and lets the hero go on exit. The entry and exit handlers
 * wrap enter and leave, which share tookHero_ and oldParent: what enter records, leave uses to
 * undo the ride. A dead bee's part is only attached; leave has no step for it.
 */
#include "game/level/platforms/grabber.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/platform_riders.hpp"

namespace game {

namespace {
constexpr float kSpeedBonus = 1;

bool ignoredOnEntry(const engine::Object& o) {
    return o.hasTag("Ground") || o.hasTag("Platform") || o.hasTag("PlayerStrumper") || o.hasTag("Scene") ||
           o.hasTag("Untagged");
}

// Untagged is missing here, so an untagged collider of the hero can end a ride but not start one.
bool ignoredOnExit(const engine::Object& o) {
    return o.hasTag("Ground") || o.hasTag("Platform") || o.hasTag("PlayerStrumper") || o.hasTag("Scene");
}
} // namespace

void Grabber::begin() {
    playersController = world().findFirst<PlayersController>();
}

void Grabber::triggerBegin(engine::Collider& other) {
    // A standard exception ends here as a log line; whatever enter changed before it stays
    // changed.
    try {
        enter(other);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void Grabber::triggerEnd(engine::Collider& other) {
    try {
        leave(other);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void Grabber::enter(engine::Collider& other) {
    engine::Object& own = other.object();
    engine::Object* parent = own.parent();
    engine::Object* grand = parent ? parent->parent() : nullptr;
    // A living bee falls through to the hero tests below.
    if (grand && grand->hasTag("Bee")) {
        auto* damage = parent->get<EnemiesDamage>();
        if (damage && damage->dead) {
            carry(own, object());
            return;
        }
    }
    if (!parent || ignoredOnEntry(own)) return;
    if (!parent->hasTag("PlayerOne")) return;
    PlayersController& pc = *playersController;
    // Tested only on entry: a hero who enters rising or falling is not taken when he later comes
    // to rest inside.
    if (pc.rB->velocity().y != 0) return;
    // Read before carry, because leave hands the hero back to this parent.
    oldParent = parent->parent();
    carry(*parent, object());
    tookHero_ = true;
    pc.movementSpeed += kSpeedBonus;
    pc.runningSpeed += kSpeedBonus;
}

void Grabber::leave(engine::Collider& other) {
    engine::Object& own = other.object();
    engine::Object* parent = own.parent();
    // Without tookHero_, a hero who was never taken would still lose the speed bonus on leaving.
    if (!parent || ignoredOnExit(own) || !parent->hasTag("PlayerOne") || !tookHero_) return;
    tookHero_ = false;
    parent->attachTo(oldParent.get(), true);
    PlayersController& pc = *playersController;
    pc.movementSpeed -= kSpeedBonus;
    pc.runningSpeed -= kSpeedBonus;
}

} // namespace game
