/*
 * Moves the wall right through the Advance routine, which recomputes the speed from the hero's
 * lead on each frame. The intended position lives in at_, and the body or the object is moved to
 * it. There are two ways back to the start: StopMovingWall halts the wall and returns it after a
 * second, while RestoreWallPosNow does both immediately. Both leave the wall waiting for another
 * StartMovingWallNow. Changes of drawing order accompany starts and stops, mostly through delayed
 * routines.
 */
#include "game/level/chases/moving_wall_to_right.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Drawn in front while advancing, behind once stopped.
constexpr int kFrontOrder = 50;
constexpr int kRestOrder = 4;
} // namespace

void MovingWallToRight::describe(engine::TypeBuilder<MovingWallToRight>& t) {
    using W = MovingWallToRight;
    t.field("minSpeed", &W::minSpeed)
        .field("maxSpeed", &W::maxSpeed)
        .field("distanceThreshold", &W::distanceThreshold)
        .field("finishSpeed", &W::finishSpeed)
        .field("startMovingWall", &W::startMovingWall)
        .field("finished", &W::finished)
        .field("variableSpeed", &W::variableSpeed)
        .field("gOToChangeLayerOrder", &W::gOToChangeLayerOrder)
        .field("spriteShapeROrder", &W::spriteShapeROrder);
    t.method("StartMovingWallNow", &W::StartMovingWallNow)
        .method("StopMovingWall", &W::StopMovingWall)
        .method("RestoreWallPosNow", &W::RestoreWallPosNow)
        .method("ChangeLayerOrderNow", &W::ChangeLayerOrderNow);
}

void MovingWallToRight::onEnable() {
    rb = get<engine::Body>();
    initialPosition = where();
    // Set before any start, so at_ holds a real position from the moment the wall is enabled.
    at_ = initialPosition;
    findPlayer();
    if (startMovingWall) {
        // The advance waits while the flag is clear, so a start from scene data is a plain start.
        startMovingWall = false;
        StartMovingWallNow();
    }
}

void MovingWallToRight::findPlayer() {
    if (player && !player->pendingDestroy()) return;
    player = world().findByTag("PlayerOne");
}

engine::Vec2 MovingWallToRight::where() const {
    return rb ? rb->position() : object().position().xy();
}

void MovingWallToRight::putAt(engine::Vec2 p) {
    const engine::Vec3 now = object().position();
    object().setPosition({p.x, p.y, now.z});
    // A step not taken yet would still carry the body to the last target of the advance.
    if (rb && rb->simulated()) rb->moveTo(p);
    at_ = p;
}

void MovingWallToRight::StartMovingWallNow() {
    // Keeps a repeated trigger from starting a second Advance, which would add its own steps to
    // at_.
    if (advance.running()) return;
    startMovingWall = true;
    at_ = where();
    advance = startRoutine(Advance());
    // The wall comes to the front one second after the start, not at once.
    startRoutine(ChangeLayerOrder(kFrontOrder, 1));
    engine::log::info("The wall starts to advance");
}

engine::Routine MovingWallToRight::Advance() {
    for (;;) {
        // While the flag is clear the routine idles but stays alive, so advancing() still reports
        // true.
        if (startMovingWall) {
            findPlayer();
            if (!player) {
                currentSpeed = 0;
                currentDistanceToPlayer = 0;
            } else {
                // Only x counts; the result is negative when the hero is to the left of the wall.
                currentDistanceToPlayer = player->position().x - at_.x;
                currentSpeed = AdjustSpeed();
                at_.x += currentSpeed * static_cast<float>(world().clock().frameDt());
                if (rb && rb->simulated())
                    rb->moveTo(at_);
                else
                    object().setPosition({at_.x, at_.y, object().position().z});
            }
        }
        co_await engine::nextFrame();
    }
}

// The check for a hero level with or behind the wall comes first, so it stands still even when
// finished. With the defaults, a lead of 12.5 gives t = 0.5 and 0.5 + 1.5 * 0.5 = 1.25, and a lead
// of 25 or more gives the full 2.
float MovingWallToRight::AdjustSpeed() {
    findPlayer();
    if (!player) return minSpeed;
    // During an advance the lead is measured from at_, because the body may not have caught up
    // with it yet.
    const float dx = player->position().x - (advance.running() ? at_.x : where().x);
    if (dx <= 0) return 0;
    if (finished) return finishSpeed;
    if (!variableSpeed) return maxSpeed;
    const float t = distanceThreshold > 0 ? std::clamp(dx / distanceThreshold, 0.0f, 1.0f) : 1.0f;
    return minSpeed + (maxSpeed - minSpeed) * t;
}

void MovingWallToRight::stopAdvance() {
    if (advance) stop(advance);
    advance = {};
    startMovingWall = false;
}

void MovingWallToRight::StopMovingWall() {
    stopAdvance();
    // Waits a second like the change made at the start, so after a quick start and stop the
    // resting order is applied last.
    startRoutine(ChangeLayerOrder(kRestOrder, 1));
    startRoutine(ReturnAfterStop());
}

// Returns the wall one second after the stop and applies the resting order again a second later.
engine::Routine MovingWallToRight::ReturnAfterStop() {
    co_await engine::waitGame(1);
    putAt(initialPosition);
    startRoutine(ChangeLayerOrder(kRestOrder, 1));
}

void MovingWallToRight::RestoreWallPosNow() {
    ChangeLayerOrderNow(kRestOrder);
    stopAdvance();
    putAt(initialPosition);
}

// Empty references in the list are skipped, and the shape is optional.
void MovingWallToRight::ChangeLayerOrderNow(int layer) {
    for (const engine::Ref<engine::SpriteView>& s : gOToChangeLayerOrder)
        if (s) s->sortingOrder = layer;
    if (spriteShapeROrder) spriteShapeROrder->sortingOrder = layer;
}

engine::Routine MovingWallToRight::ChangeLayerOrder(int layer, int waitsecs) {
    co_await engine::waitGame(waitsecs);
    ChangeLayerOrderNow(layer);
}

} // namespace game
