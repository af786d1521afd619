/*
 * Drives the blade between two local heights with one countdown: it moves while timer is below
 * zero, and reaching a limit turns it round and refills the timer. The same turns start and stop
 * the sounds, with two flags that keep each from repeating within a stroke. Apart from this cycle,
 * a trigger contact breaks crates.
 */
#include "game/level/crushers/guillotin.hpp"

#include <algorithm>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/crates/crate.hpp"

namespace game {

void Guillotin::describe(engine::TypeBuilder<Guillotin>& t) {
    using G = Guillotin;
    t.field("movSpeedDown", &G::movSpeedDown)
        .field("movSpeedUp", &G::movSpeedUp)
        .field("movRangeMax", &G::movRangeMax)
        .field("movRangeMin", &G::movRangeMin)
        .field("goingDown", &G::goingDown)
        .field("timeAtBottom", &G::timeAtBottom)
        .field("timeAtTop", &G::timeAtTop)
        .field("audioSRopeUp", &G::audioSRopeUp)
        .field("audioSBladeUp", &G::audioSBladeUp)
        .field("GuillotineChop", &G::GuillotineChop)
        .field("GuillotineChopSuey", &G::GuillotineChopSuey);
}

void Guillotin::begin() {
    timer = timeAtTop;
    // The rise sounds are delayed by whole seconds: a timeAtBottom of 2.5 rounds to the even 2,
    // and a negative result becomes 0 before the unsigned cast.
    const int rounded = engine::mathf::roundHalfEven(timeAtBottom);
    timeBottomSound = rounded > 0 ? static_cast<uint64_t>(rounded) : 0;
}

void Guillotin::move(float dt) {
    // The step follows the object's own up direction, but the clamp holds just the local y.
    const engine::Vec3 local = object().localPosition() + object().up() * (movSpeed * dt);
    // The clamp returns the limit itself on overshoot, which is why frame can compare y with the
    // limits by ==.
    object().setLocalPosition({local.x, std::clamp(local.y, movRangeMin, movRangeMax), 0});
}

void Guillotin::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    if (timer < 0) {
        if (!goingDown) {
            movSpeed = movSpeedUp;
        } else {
            if (!soundDownOnce) {
                soundDownOnce = true;
                if (GuillotineChop) GuillotineChop->play();
            }
            movSpeed = -movSpeedDown;
        }
        move(dt);
    }
    const float y = object().localPosition().y;
    // The timer test makes an arrival count once: after the refill the blade rests on the limit
    // with timer at or above zero. A blade that starts at the top with goingDown false passes here
    // after its first wait and so waits timeAtTop a second time before dropping.
    if (y == movRangeMax && timer < 0) {
        if (audioSBladeUp) audioSBladeUp->stop();
        if (audioSRopeUp) audioSRopeUp->stop();
        soundUpOnce = false;
        goingDown = true;
        timer = timeAtTop;
    }
    if (y == movRangeMin && timer < 0) {
        goingDown = false;
        timer = timeAtBottom;
        // The landing sound plays now, and the blade and rope sounds are queued to begin near the
        // end of the wait; the top stops them.
        if (!soundUpOnce) {
            if (GuillotineChopSuey) GuillotineChopSuey->play();
            const double delay = static_cast<double>(timeBottomSound);
            if (audioSBladeUp) audioSBladeUp->playAfter(delay);
            if (audioSRopeUp) audioSRopeUp->playAfter(delay);
            soundUpOnce = true;
        }
        soundDownOnce = false;
    }
    timer -= dt;
}

void Guillotin::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("Crate")) return;
    // The tag may sit on a child's collider, so the crate is sought upward from it.
    Crate* crate = other.object().findInParents<Crate>();
    if (!crate) return;
    engine::log::info("The guillotine '" + object().name() + "' cuts the crate '" + crate->object().name() + "'");
    crate->Break();
}

} // namespace game
