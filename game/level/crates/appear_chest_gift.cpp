/*
 * Lifts the gift to a point above its start while its width shrinks to nothing and grows back,
 * which looks like a spin. When enough passes are counted, the animation ends and the FloatingItem
 * on the same object is enabled.
 */
#include "game/level/crates/appear_chest_gift.hpp"

#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "game/level/crates/floating_item.hpp"

namespace game {

namespace {
constexpr engine::Vec2 kRise{0, 1.5f};
// Closer than this, the width has reached its goal.
constexpr float kScaleReached = 0.01f;
} // namespace

void AppearChestGift::describe(engine::TypeBuilder<AppearChestGift>& t) {
    t.field("moveSpeed", &AppearChestGift::moveSpeed)
        .field("scaleChangeSpeed", &AppearChestGift::scaleChangeSpeed)
        .field("scaleChangeIterations", &AppearChestGift::scaleChangeIterations);
}

void AppearChestGift::begin() {
    const engine::Vec3 p = object().position();
    targetPoint = engine::Vec2{p.x, p.y} + kRise;
    // The width at the start is the goal of each growing half, so it must be read before frame()
    // changes it.
    initialScaleX = object().localScale().x;
    targetScaleX = 0;
}

void AppearChestGift::frame() {
    // This ends the rise too, even if the target has not been reached. With zero iterations the
    // hover is enabled in the first frame.
    if (scaleChangeCount >= scaleChangeIterations) {
        if (auto* hover = get<FloatingItem>()) hover->setEnabled(true);
        return;
    }
    const float dt = static_cast<float>(app().clock().frameDt());
    const engine::Vec3 p = object().position();
    object().setPosition(engine::mathf::approach(p, engine::Vec3{targetPoint.x, targetPoint.y, 0}, moveSpeed * dt));

    engine::Vec3 s = object().localScale();
    // Each frame covers a fixed share of the remaining gap, so the goal is approached but not hit;
    // hence kScaleReached. At a share of 0.1, a width of 1 goes to 0.9, then 0.81, and drops below
    // 0.01 after 44 frames.
    s.x = engine::mathf::lerp(s.x, targetScaleX, scaleChangeSpeed);
    object().setLocalScale(s);
    if (std::fabs(s.x - targetScaleX) < kScaleReached) {
        if (scalingUp) {
            // A pass counts only when the full width is back, so the gift never ends while narrow.
            ++scaleChangeCount;
            targetScaleX = 0;
        } else {
            targetScaleX = initialScaleX;
        }
        scalingUp = !scalingUp;
    }
}

} // namespace game
