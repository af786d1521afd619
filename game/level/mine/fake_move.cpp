/*
 * Nothing moves until the boarding collider sets playerOneOnPlat. From then on each frame works
 * out a speed from the input, picks the current waypoint, steps towards it without overshooting
 * and turns part of the way to face it. The target index only goes up and stops at the last
 * waypoint, where the platform comes to rest.
 */
#include "game/level/mine/fake_move.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {
// Closer than this the platform counts as on its waypoint.
constexpr float kArrived = 0.00001f;
} // namespace

void FakeMove::describe(engine::TypeBuilder<FakeMove>& t) {
    t.field("waypoints", &FakeMove::waypoints);
    t.field("baseSpeed", &FakeMove::baseSpeed);
    t.field("maxAdditionalForce", &FakeMove::maxAdditionalForce);
    t.field("rotationSpeed", &FakeMove::rotationSpeed);
}

void FakeMove::begin() {
    playersController = world().findFirst<PlayersController>();
    platformTransform = &object();
}

void FakeMove::frame() {
    if (!playerOneOnPlat || waypoints.empty()) return;
    if (!playersController) playersController = world().findFirst<PlayersController>();
    const float xInput = playersController ? playersController->xInput : 0.0f;
    const float dt = static_cast<float>(app().clock().frameDt());
    // With baseSpeed 4 and maxAdditionalForce 3, full right gives 7 and full left 1.
    totalSpeed = baseSpeed + xInput * maxAdditionalForce;

    const int last = static_cast<int>(waypoints.size()) - 1;
    // Keeps the index valid even if the list has become shorter.
    target = std::clamp(target, 0, last);
    engine::Object& self = object();
    const engine::Vec2 p = self.position().xy();
    auto waypoint = [&](int i) -> engine::Vec2 {
        const auto& w = waypoints.at(static_cast<size_t>(i));
        // An empty entry counts as the current position, so it is reached at once and passed over
        // unless it is the last.
        return w ? w->position().xy() : p;
    };
    if ((p - waypoint(target)).length() < kArrived && target < last) ++target;

    const engine::Vec2 w = waypoint(target);
    const engine::Vec2 toW = w - p;
    const float distance = toW.length();
    const float step = totalSpeed * dt;
    engine::Vec2 next;
    // The first test also prevents a division by zero below. A negative step never snaps: at
    // distance 2 a step of -0.1 gives the factor -0.05 and moves the platform 0.1 back.
    if (distance < kArrived || (step >= 0 && distance <= step))
        next = w;
    else
        next = p + toW * (step / distance);
    self.setPosition({next.x, next.y, 0});

    // On the waypoint there is no direction to face, so the rotation is kept.
    if (distance > 1e-5f) {
        const engine::Vec2 d = toW * (1.0f / distance);
        const engine::Quat facing = engine::Quat::aboutZ(engine::mathf::atan2Deg(d.y, d.x));
        // At rotationSpeed 5 and dt 0.02 the platform turns a tenth of the remaining angle.
        self.setRotation(engine::mathf::slerpClamped(self.rotation(), facing, std::min(1.0f, rotationSpeed * dt)));
    }
}

} // namespace game
