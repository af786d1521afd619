/*
 * Hangs the stalactite without gravity and watches for the player with three downward rays. A draw
 * at begin decides whether it reacts to them: the side rays start a shake with a sound, the middle
 * one the fall. A touch by something other than ground brings it down whatever the draw. hasShaked
 * and hasFallen keep each event from happening twice.
 */
#include "game/level/crushers/stalactite.hpp"

#include <cmath>

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kDown{0, -1};

} // namespace

void stalactite::describe(engine::TypeBuilder<stalactite>& t) {
    using S = stalactite;
    t.field("speed", &S::speed)
        .field("amount", &S::amount)
        .field("distance", &S::distance)
        .field("distanceNear", &S::distanceNear)
        .field("shakeTime", &S::shakeTime)
        .field("audioSource", &S::audioSource)
        .field("stalagtiteSounds", &S::stalagtiteSounds)
        .field("whatIsGround", &S::whatIsGround)
        .field("whatIsPlayer", &S::whatIsPlayer)
        .field("batsAndBees", &S::batsAndBees);
    t.method("RandomFall", &S::RandomFall);
}

void stalactite::begin() {
    rB = get<engine::Body>();
    // Zero gravity is what holds it up, and collisionBegin reads the same value as the sign that
    // it still hangs.
    if (rB) rB->setGravityScale(0);
    hasShaked = false;
    // Drawn before the collider test, so an object without a collider still gets its chance.
    RandomFall();
    engine::Collider* own = get<engine::Collider>();
    if (!own) return;
    for (const engine::Ref<engine::Object>& o : batsAndBees) {
        if (!o) continue;
        for (engine::Collider* c : o->findAllInChildren<engine::Collider>(true))
            engine::physics().ignorePair(*c, *own);
    }
}

void stalactite::RandomFall() {
    // 24 chances in 50.
    itsGonnaFall = engine::Random::global().integer(0, 50) > 25;
}

void stalactite::frame() {
    const engine::Vec2 at = object().position().xy();
    const engine::QueryFilter filter = engine::QueryFilter::of(whatIsPlayer);
    engine::Physics& physics = engine::physics();
    // The side rays start distanceNear to the right and left, which gives a warning before the
    // player is right underneath.
    const bool right = static_cast<bool>(physics.rayFirst(at + engine::Vec2{distanceNear, 0}, kDown, distance, filter));
    const bool left = static_cast<bool>(physics.rayFirst(at - engine::Vec2{distanceNear, 0}, kDown, distance, filter));
    const double now = world().clock().gameTime();
    if ((right || left) && !hasShaked && itsGonnaFall) {
        hasShaked = true;
        // The timer holds a point on the game clock, and the shake goes on while it lies ahead of
        // now.
        timer = now + shakeTime;
        // The shake swings about where it hung, and one clip goes with it.
        restX_ = at.x;
        playRandomClip();
    }
    // The fall does not wait for the shake: a player met first by the middle ray drops it at once.
    if (!hasFallen && itsGonnaFall && physics.rayFirst(at, kDown, distance, filter)) {
        hasFallen = true;
        fall();
    }
    // The offset is added to the stored restX_, not to the current x, so the swings do not pile
    // up; an amount of 0.1 stays within 0.1 of it on either side. The height is taken from the
    // object, so a fall under way goes on during the shake.
    if (timer > now) {
        posX = amount * std::sin(static_cast<float>(now) * speed);
        const engine::Vec3 p = object().position();
        object().setPosition({restX_ + posX, p.y, 0});
        timer -= world().clock().frameDt();
    }
}

void stalactite::fall() {
    if (!rB) return;
    rB->setGravityScale(1);
    // The upper bound is left out, as in RandomFall, so the mass is a whole number from 2 to 9.
    rB->setMass(static_cast<float>(engine::Random::global().integer(2, 10)));
}

void stalactite::playRandomClip() {
    // An empty list must end here, as there would be no valid index to draw.
    if (!audioSource || stalagtiteSounds.empty()) return;
    audioSource->clip = stalagtiteSounds.at(
        static_cast<size_t>(engine::Random::global().index(static_cast<int>(stalagtiteSounds.size()))));
    audioSource->play();
}

void stalactite::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject) return;
    // The numbers 0 to 49 out of 0 to 99 pass, so half of the hero's touches make a sound.
    if (col.otherObject->hasTag("PlayerOne") && engine::Random::global().integer(0, 100) < 50) playRandomClip();
    // Ground is excepted because the stalactite may touch it where it hangs. Setting both flags
    // afterwards stops the rays from starting a shake or drawing a new mass.
    if (rB && rB->gravityScale() == 0 && !col.otherObject->hasTag("Ground")) {
        fall();
        hasShaked = true;
        hasFallen = true;
    }
}

void stalactite::collisionStay(const engine::Collision& col) {
    if (!col.other || !whatIsGround.contains(col.other->object().layer())) return;
    // Once it has fallen and rests on a ground layer it loses the Hurt tag; while it still hangs,
    // contact with ground leaves the tag in place.
    if (hasFallen && object().hasTag("Hurt")) object().setTag("Untagged");
}

} // namespace game
