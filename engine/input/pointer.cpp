/*
 * Tells presses and releases by comparing the buttons' current flags with those from the start of
 * the frame; an invalid index reads as up and is ignored on write.
 */
#include "engine/input/pointer.hpp"

namespace engine {
namespace {
bool valid(int b) {
    return b >= 0 && b < controls::PointerButtonCount;
}
} // namespace

bool Pointer::held(int b) const {
    return valid(b) && held_[static_cast<size_t>(b)];
}
bool Pointer::wasHeld(int b) const {
    return valid(b) && previous_[static_cast<size_t>(b)];
}
bool Pointer::pressedThisFrame(int b) const {
    return held(b) && !wasHeld(b);
}
bool Pointer::releasedThisFrame(int b) const {
    return !held(b) && wasHeld(b);
}
void Pointer::setButton(int b, bool down) {
    if (valid(b)) held_[static_cast<size_t>(b)] = down;
}

} // namespace engine
