/*
 * A pointer going down claims the stick, its moves steer it, and its lift recentres the stick and
 * frees it for the next pointer.
 */
#include "engine/input/touch_stick.hpp"

namespace engine {

void TouchStick::describe(TypeBuilder<TouchStick>& t) {
    t.field<std::string>("controlPath", &TouchStick::controlPath);
    t.field<Vec2>("screenPosition", &TouchStick::screenPosition);
    t.field<Vec2>("size", &TouchStick::size);
    t.field("movementRange", &TouchStick::movementRange);
}

void TouchStick::setStick(Vec2 v) {
    if (v.length() > 1) v = v.normalised();
    value_ = v;
    sendValue(v);
}

void TouchStick::pointerDownAt(int id, Vec2 p) {
    if (owned() || !contains(p)) return;
    owner_ = id;
    pointerMoveTo(id, p);
}
void TouchStick::pointerMoveTo(int id, Vec2 p) {
    if (id != owner_) return;
    float range = movementRange > 0 ? movementRange : 1;
    // With a range of 50, an offset of (30, 40) gives (0.6, 0.8); (100, 0) gives (2, 0), which
    // setStick shortens to (1, 0).
    setStick((p - screenPosition) / range);
}
void TouchStick::pointerUpAt(int id, Vec2) {
    if (id != owner_) return;
    owner_ = kNoOwner;
    setStick({});
}

void TouchStick::releaseControl() {
    if (owned() || value_.x != 0 || value_.y != 0) setStick({});
    owner_ = kNoOwner;
}

} // namespace engine
