/*
 * Swings a rock along a path computed from game time until StartFalling hands it to gravity. The
 * body's gravity scale doubles as the state: zero means swinging, anything else means falling, and
 * frame() then leaves the rock to the physics. A trigger contact with a stopper or the hero ends
 * the fall through Restart.
 */
#include "game/enemies/boss/boss_rocks_behav.hpp"

#include <cmath>

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// L - |t mod 2L - L|: 0 .. L .. 0 over 2L.
float pingPong(double t, float length) {
    if (length <= 0) return 0;
    const double period = 2.0 * length;
    // With length 10 the period is 20: t = 13 gives m = 13 and a result of 10 - |13 - 10| = 7, on
    // the way back.
    double m = std::fmod(t, period);
    if (m < 0) m += period;
    return static_cast<float>(length - std::abs(m - length));
}
} // namespace

void BossRocksBehav::describe(engine::TypeBuilder<BossRocksBehav>& t) {
    using R = BossRocksBehav;
    t.field("fallingGravity", &R::fallingGravity)
        .field("explosion", &R::explosion)
        .field("distance", &R::distance)
        .field("speed", &R::speed)
        .field("ignoreCollision", &R::ignoreCollision)
        .field("rockHit", &R::rockHit)
        .field("rocktfalling", &R::rocktfalling);
    t.method("StartFalling", &R::StartFalling).method("Restart", &R::Restart);
}

void BossRocksBehav::wake() {
    rb = get<engine::Body>();
    originPos = object().position().xy();
    // Map09Manager shifts originPos from room to room and copies this value back when the fight
    // restarts.
    startingPos = originPos;
}

void BossRocksBehav::begin() {
    if (rb) rb->setGravityScale(0);
    if (!ignoreCollision) return;
    auto* own = get<engine::Collider>();
    auto* other = ignoreCollision->get<engine::Collider>();
    if (own && other) engine::physics().ignorePair(*own, *other, true);
}

void BossRocksBehav::frame() {
    if (TranslateRocks || (rb && rb->gravityScale() != 0)) return;
    const double t = world().clock().gameTime() * speed;
    // With distance 5 and speed 2, second 4 gives t = 8, so the rock is 8 - 5 = 3 right of home.
    const float x = originPos.x + pingPong(t, 2 * distance) - distance;
    object().setPosition({x, originPos.y, object().position().z});
}

void BossRocksBehav::StartFalling() {
    if (rb) rb->setGravityScale(fallingGravity);
    if (rocktfalling) engine::SoundSource::playAt(rocktfalling, object().position());
}

void BossRocksBehav::Restart() {
    if (rb) {
        rb->setVelocity({0, 0});
        rb->setGravityScale(0);
    }
    object().setPosition({originPos.x, originPos.y, object().position().z});
}

void BossRocksBehav::triggerBegin(engine::Collider& other) {
    const engine::Object& o = other.object();
    if (!o.hasTag("StopBossRocks") && !o.hasTag("PlayerOne")) return;
    // Both effects need the point of impact, so they come before Restart moves the rock home.
    if (explosion) engine::instantiate(world(), explosion, object().position(), engine::Quat::identity());
    if (rockHit) engine::SoundSource::playAt(rockHit, object().position());
    Restart();
}

} // namespace game
