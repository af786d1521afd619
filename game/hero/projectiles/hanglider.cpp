/*
 * Follows the hero held by PlayersController: each frame copies his facing, sits above his body
 * and picks a tilt from the change in height since the frame before. Empty references to the
 * controller or the body are looked up again, and the glider idles until both are there.
 * previousPosition carries the height between frames, so it is written last, after the comparison.
 */
#include "game/hero/projectiles/hanglider.hpp"

#include <algorithm>

#include "engine/anim/state_animator.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {
// The glider's height above the hero body's origin.
constexpr float kAboveBody = 0.9f;
} // namespace

void Hanglider::describe(engine::TypeBuilder<Hanglider>& t) {
    t.field("upRotationAngle", &Hanglider::upRotationAngle)
        .field("downRotationAngle", &Hanglider::downRotationAngle)
        .field("rotationSmoothness", &Hanglider::rotationSmoothness);
}

void Hanglider::begin() {
    playerController = world().findFirst<PlayersController>();
    animator = get<engine::StateAnimator>();
    if (playerController) playerOne = playerController->playerOne;
    previousPosition = object().position().xy();
    // It faces the hero's way from the start, whichever way that is.
    if (playerController) {
        // Storing the opposite of the hero's facing makes the frame() call below see a change and
        // set the scale, which it otherwise skips.
        isFaceingRight = !playerController->facingRight;
        frame();
    }
}

void Hanglider::frame() {
    if (!playerController) playerController = world().findFirst<PlayersController>();
    if (!playerController) return;
    PlayersController& pc = *playerController;
    // A respawned hero has a new body.
    if (!playerOne) playerOne = pc.playerOne;
    if (!playerOne) return;

    if (pc.facingRight != isFaceingRight) {
        isFaceingRight = pc.facingRight;
        engine::Vec3 s = object().localScale();
        s.x = isFaceingRight ? 1.0f : -1.0f;
        object().setLocalScale(s);
    }

    const engine::Vec3 body = playerOne->position();
    const engine::Vec2 now{body.x, body.y + kAboveBody};
    object().setPosition({now.x, now.y, 0});

    // Stays 0 on the ground or at an unchanged height, so the glider levels out.
    float target = 0;
    if (!pc.isGrounded) {
        if (now.y > previousPosition.y) {
            target = upRotationAngle;
            pc.ChangePlayerAnimOnGlider(true);
        } else if (now.y < previousPosition.y) {
            target = -downRotationAngle;
            pc.ChangePlayerAnimOnGlider(false);
        }
    }
    // The mirrored sprite needs the opposite turn for the same look: with the default angles,
    // rising is 10 facing right and -10 facing left.
    if (!isFaceingRight) target = -target;

    const float current = object().eulerZ();
    // Capped at 1 so a long frame cannot turn past the target. At smoothness 5 and a frame of 0.02
    // s the share is 0.1: from 0 towards 10 it turns 1 degree.
    const float share = std::min(1.0f, rotationSmoothness * static_cast<float>(world().clock().frameDt()));
    object().setEulerZ(current + engine::mathf::deltaAngle(current, target) * share);

    previousPosition = now;
}

} // namespace game
