/*
 * Launches a single rock and reuses it: the first accepted entry creates it from the template, and
 * later ones stop it and move it back to the respawn point. rockLaunched chooses between the two
 * paths, and cooldown, counted down in frame, keeps them apart. The new GiantRock receives a
 * pointer to its launcher and its restart point. ShowPlatform fades in the platform that
 * triggerBegin hides.
 */
#include "game/level/hazards/activate_rocks.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/level/hazards/giant_rock.hpp"

namespace game {
namespace {

// Seconds after a launch or a relaunch before the launcher reacts again.
constexpr float kCooldown = 5;

} // namespace

void ActivateRocks::describe(engine::TypeBuilder<ActivateRocks>& t) {
    using A = ActivateRocks;
    t.field("rock", &A::rock)
        .field("rockRespawnPoint", &A::rockRespawnPoint)
        .field("platform", &A::platform)
        .field("fadeInTime", &A::fadeInTime);
    t.method("ShowPlatform", &A::ShowPlatform);
}

void ActivateRocks::frame() {
    if (cooldown >= 0) cooldown -= static_cast<float>(world().clock().frameDt());
}

void ActivateRocks::triggerBegin(engine::Collider& other) {
    if (platform) {
        // Alpha is cleared as well as the object switched off, because FadeIn starts from whatever
        // alpha it finds.
        if (auto* sprite = platform->get<engine::SpriteView>()) sprite->color = {1, 1, 1, 0};
        platform->setOwnActive(false);
    }
    if (!other.object().hasTag("PlayerOne") || cooldown > 0) return;
    if (!rockRespawnPoint) {
        engine::log::error("ActivateRocks '" + object().name() + "': no rockRespawnPoint");
        return;
    }
    const engine::Vec3 at = rockRespawnPoint->position();
    if (!rockLaunched) {
        engine::Object* made = rock ? engine::instantiate(world(), rock, at, engine::Quat{}) : nullptr;
        GiantRock* giant = made ? made->get<GiantRock>() : nullptr;
        if (!giant) {
            engine::log::error("ActivateRocks '" + object().name() + "': the rock template has no GiantRock");
            return;
        }
        launchedRock = made;
        giant->activateRocks = this;
        giant->restartPoint = at;
        // Set only once the rock is known to carry a GiantRock; from here on entries take the
        // relaunch path.
        rockLaunched = true;
        cooldown = kCooldown;
        engine::log::info("The launcher '" + object().name() + "' lets the rock '" + made->name() + "' roll");
        return;
    }
    // An empty reference means the rock is gone; rockLaunched stays true, so no second one is
    // made.
    if (!launchedRock) return;
    // Stopped before it is moved, so the rock does not carry its old motion to the respawn point.
    if (auto* body = launchedRock->get<engine::Body>()) body->setVelocity({0, 0});
    if (auto* giant = launchedRock->get<GiantRock>()) {
        giant->playingHit = false;
        giant->oldVelocity = 0;
    }
    launchedRock->setPosition(at);
    // Frees the rock from any constraints it has picked up, once it is back in place, so that it
    // can roll again.
    if (auto* body = launchedRock->get<engine::Body>()) body->setConstraints(engine::BodyConstraints::None);
    cooldown = kCooldown;
    engine::log::info("The launcher '" + object().name() + "' lets the rock '" + launchedRock->name() + "' roll again");
}

void ActivateRocks::ShowPlatform() {
    if (!platform) return;
    platform->setOwnActive(true);
    startRoutine(FadeIn());
}

engine::Routine ActivateRocks::FadeIn() {
    // Held as a Ref and tested again after each wait, since the platform may be destroyed between
    // frames.
    engine::Ref<engine::SpriteView> sprite = platform ? platform->get<engine::SpriteView>() : nullptr;
    if (!sprite) co_return;
    const float a0 = sprite->color.a;
    double elapsed = 0;
    while (elapsed < fadeInTime) {
        const float f = fadeInTime > 0 ? static_cast<float>(elapsed / fadeInTime) : 1.0f;
        // Covers the remaining alpha evenly: starting from 0.5 with a fadeInTime of 2, f is 0.5
        // after one second and alpha 0.75.
        if (sprite) sprite->color.a = a0 + (1 - a0) * std::clamp(f, 0.0f, 1.0f);
        elapsed += world().clock().frameDt();
        co_await engine::nextFrame();
    }
    // The loop ends before it writes full alpha, and does not run at all when fadeInTime is 0, so
    // the end value is set here.
    if (sprite) sprite->color.a = 1;
}

} // namespace game
