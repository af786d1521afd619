/*
 * Boils several pointers down to one pressed state. One list holds pointers that are down
 * anywhere, the other those on the button; the control gets 1 when the second list gains its first
 * entry and 0 when it loses its last.
 */
#include "engine/input/touch_button.hpp"

#include <algorithm>

namespace engine {

void TouchButton::describe(TypeBuilder<TouchButton>& t) {
    t.field<std::string>("controlPath", &TouchButton::controlPath);
    t.field<Vec2>("screenPosition", &TouchButton::screenPosition);
    t.field<Vec2>("size", &TouchButton::size);
    t.method("PointerEnter", &TouchButton::pointerEnter);
    t.method("PointerExit", &TouchButton::pointerExit);
}

bool TouchButton::has(int id) const {
    return std::find(on_.begin(), on_.begin() + count_, id) != on_.begin() + count_;
}
void TouchButton::add(int id) {
    if (has(id) || count_ == kMaxPointers) return;
    on_[static_cast<size_t>(count_++)] = id;
    if (count_ == 1) sendValue(1.0f);
}
void TouchButton::remove(int id) {
    auto end = on_.begin() + count_;
    auto it = std::find(on_.begin(), end, id);
    if (it == end) return;
    // Closes the gap and keeps the order: taking 7 out of 4, 7, 9 leaves 4, 9 and a count of 2, so
    // no 0 is sent yet.
    std::copy(it + 1, end, it);
    if (--count_ == 0) sendValue(0.0f);
}

void TouchButton::pointerDownAt(int id, Vec2 p) {
    if (downCount_ < kMaxPointers) down_[static_cast<size_t>(downCount_++)] = id;
    if (contains(p)) add(id);
}
void TouchButton::pointerMoveTo(int id, Vec2 p) {
    bool isDown = std::find(down_.begin(), down_.begin() + downCount_, id) != down_.begin() + downCount_;
    if (!isDown) return; // a hovering mouse does not press
    if (contains(p))
        add(id);
    else
        remove(id);
}
void TouchButton::pointerUpAt(int id, Vec2) {
    auto end = down_.begin() + downCount_;
    auto it = std::find(down_.begin(), end, id);
    if (it != end) {
        std::copy(it + 1, end, it);
        --downCount_;
    }
    remove(id);
}

void TouchButton::releaseControl() {
    // Both lists are emptied, so a finger still held is ignored until it goes down again.
    if (count_ > 0) sendValue(0.0f);
    count_ = 0;
    downCount_ = 0;
}

} // namespace engine
