/*
 * Sets the object's height from a sine of the game clock, around the local position stored in
 * begin.
 */
#include "game/level/crates/floating_item.hpp"

#include <cmath>
#include <numbers>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FloatingItem::describe(engine::TypeBuilder<FloatingItem>& t) {
    t.field("amplitude", &FloatingItem::amplitude)
        .field("frequency", &FloatingItem::frequency)
        .field("hasSon", &FloatingItem::hasSon);
}

void FloatingItem::begin() {
    localPosOffset = object().localPosition();
}

void FloatingItem::frame() {
    const double t = app().clock().gameTime();
    tempLocalPos = localPosOffset;
    // Added to the stored start, not to the last position, so the bob cannot drift. At frequency 1
    // a full cycle takes two seconds, with the top at 0.5 s.
    tempLocalPos.y += amplitude * static_cast<float>(std::sin(t * std::numbers::pi * frequency));
    object().setLocalPosition(tempLocalPos);
    if (hasSon && object().numChildren() == 0) world().destroy(&object());
}

} // namespace game
