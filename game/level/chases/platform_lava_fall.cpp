/*
 * Lowers the platform on each frame and returns it to the pool when its lifetime runs out.
 * Enabling resets the timer and the returned flag, so the same object can be used again and again.
 * The speed is chosen later, in the first frame, and riders are detached before the platform is
 * given back.
 */
#include "game/level/chases/platform_lava_fall.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"

namespace game {

void PlatformLavaFall::describe(engine::TypeBuilder<PlatformLavaFall>& t) {
    using P = PlatformLavaFall;
    t.field("randomVelocity", &P::randomVelocity)
        .field("manualVelocity", &P::manualVelocity)
        .field("minRandomVelocity", &P::minRandomVelocity)
        .field("maxRandomVelocity", &P::maxRandomVelocity)
        .field("paused", &P::paused)
        .field("maxLifeTime", &P::maxLifeTime);
}

void PlatformLavaFall::onEnable() {
    alreadyReturned = false;
    lifeTimer = 0;
    chooseSpeed_ = true;
}

void PlatformLavaFall::wake() {
    // Counted before anything can ride; DropRiders relies on this number to tell parts from
    // riders.
    ownChildren_ = object().numChildren();
}

void PlatformLavaFall::begin() {
    rb = get<engine::Body>();
}

void PlatformLavaFall::chooseVelocity() {
    fallingVelocity =
        randomVelocity ? engine::Random::global().real(minRandomVelocity, maxRandomVelocity) : manualVelocity;
    chooseSpeed_ = false;
}

void PlatformLavaFall::frame() {
    if (chooseSpeed_) chooseVelocity();
    // A paused platform does not age either, so its lifetime counts only the time spent falling.
    if (paused || alreadyReturned) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    lifeTimer += dt;
    object().translateOwn({0, -fallingVelocity * dt, 0});
    if (lifeTimer > maxLifeTime) {
        // Set before the return, so later frames cannot return the platform twice.
        alreadyReturned = true;
        ReturnToPool();
    }
}

// Detaching a child moves the next one into its index: with 2 own parts and 4 children, index 2 is
// detached twice.
void PlatformLavaFall::DropRiders() {
    // Riders are parented after the platform's own parts; they keep where they stand.
    while (object().numChildren() > ownChildren_)
        object().child(ownChildren_)->detach();
}

void PlatformLavaFall::ReturnToPool() {
    // Whatever rides the platform must not vanish with it into the pool.
    DropRiders();
    // Without a pool the platform is just deactivated.
    if (ProjectilePools::Instance)
        ProjectilePools::Instance->ReturnPlatformLavaFall(engine::Ref<PlatformLavaFall>(this));
    else
        object().setOwnActive(false);
}

} // namespace game
