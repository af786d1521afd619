/*
 * Drives the lava with one endless routine that raises it, waits, lowers it and waits again.
 * Enabling records the current position as the bottom of the cycle and starts the routine if
 * startMovingLava is set. The rise takes its speed from AdjustSpeed on each frame, while the
 * descent uses the plain speed. Stopping ends the routine and hides the lava at once, then two
 * delayed calls move it back and show it again.
 */
#include "game/level/chases/moving_lava.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// The two delays run one after the other, so stopped lava shows again about 1.1 s after the stop.
constexpr double kReturnDelay = 1.0;
constexpr double kMeshDelay = 0.1;
} // namespace

void MovingLava::describe(engine::TypeBuilder<MovingLava>& t) {
    using M = MovingLava;
    t.field("speed", &M::speed)
        .field("maxHeight", &M::maxHeight)
        .field("waitTimeUp", &M::waitTimeUp)
        .field("waitTimeDown", &M::waitTimeDown)
        .field("startMovingLava", &M::startMovingLava)
        .field("minSpeed", &M::minSpeed)
        .field("maxSpeed", &M::maxSpeed)
        .field("distanceThreshold", &M::distanceThreshold)
        .field("finishSpeed", &M::finishSpeed)
        .field("finished", &M::finished)
        .field("variableSpeed", &M::variableSpeed);
    t.method("StartMovingLavaNow", &M::StartMovingLavaNow)
        .method("StopMovingLava", &M::StopMovingLava)
        .method("RestoreLavaMesh", &M::RestoreLavaMesh)
        .method("ReturnToStart", &M::ReturnToStart);
}

void MovingLava::onEnable() {
    rb = get<engine::Body>();
    findPlayer();
    // Must follow the assignment of rb, since where() prefers the body's position. Each enabling
    // records a new base for the cycle.
    initialPosition = where();
    if (startMovingLava) StartMovingLavaNow();
}

void MovingLava::findPlayer() {
    if (player && !player->pendingDestroy()) return;
    player = world().findByTag("PlayerOne");
}

engine::Vec2 MovingLava::where() const {
    return rb ? rb->position() : object().position().xy();
}

void MovingLava::moveTo(engine::Vec2 to) {
    if (rb && rb->simulated())
        rb->moveTo(to);
    else
        object().setPosition({to.x, to.y, object().position().z});
}

void MovingLava::showMesh(bool on) {
    if (auto* mesh = get<engine::MeshView>()) mesh->setEnabled(on);
    // Hidden lava on its way back must not kill a hero who respawns in it.
    for (engine::Collider* c : object().getAll<engine::Collider>())
        c->setEnabled(on);
}

void MovingLava::StartMovingLavaNow() {
    // A second start is ignored, so two cycles never move the same lava.
    if (cycle.running()) return;
    startMovingLava = true;
    cycle = startRoutine(LavaCycle());
}

engine::Routine MovingLava::LavaCycle() {
    // Several moves may fall between two physics steps, so the lava keeps its own height and the body
    // follows it.
    engine::Vec2 at = where();
    for (;;) {
        findPlayer();
        // The height is tested before each step, so the last one may pass the top by up to a
        // frame's travel. If AdjustSpeed returns 0, the lava holds its height in this loop.
        while (at.y < initialPosition.y + maxHeight) {
            at.y += AdjustSpeed() * static_cast<float>(world().clock().frameDt());
            moveTo(at);
            co_await engine::nextFrame();
        }
        co_await engine::waitGame(waitTimeUp);
        while (at.y > initialPosition.y) {
            at.y -= speed * static_cast<float>(world().clock().frameDt());
            moveTo(at);
            co_await engine::nextFrame();
        }
        co_await engine::waitGame(waitTimeDown);
    }
}

// The finished flag outranks variableSpeed, and without a hero the variable speed falls to
// minSpeed. Otherwise the speed grows with the distance to him: with the defaults, 12.5 of 25
// gives t = 0.5 and 0.5 + 0.3 * 0.5 = 0.65.
float MovingLava::AdjustSpeed() {
    if (finished) return finishSpeed;
    if (!variableSpeed) return speed;
    findPlayer();
    if (!player) return minSpeed;
    const float d = engine::Vec2::distance(where(), player->position().xy());
    const float t = distanceThreshold > 0 ? std::clamp(d / distanceThreshold, 0.0f, 1.0f) : 1.0f;
    // std::clamp needs its lower bound first, so the bounds are sorted in case the data sets
    // minSpeed above maxSpeed.
    return std::clamp(minSpeed + (maxSpeed - minSpeed) * t, std::min(minSpeed, maxSpeed), std::max(minSpeed, maxSpeed));
}

void MovingLava::StopMovingLava() {
    showMesh(false);
    if (cycle) stop(cycle);
    cycle = {};
    startMovingLava = false;
    callLater("ReturnToStart", kReturnDelay);
}

void MovingLava::ReturnToStart() {
    const engine::Vec3 p = object().position();
    object().setPosition({initialPosition.x, initialPosition.y, p.z});
    // A step not taken yet would still carry the body to the last target of the cycle.
    if (rb && rb->simulated()) rb->moveTo(initialPosition);
    callLater("RestoreLavaMesh", kMeshDelay);
}

void MovingLava::RestoreLavaMesh() {
    showMesh(true);
}

} // namespace game
