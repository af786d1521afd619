#pragma once
// An on-screen button: 1 to its control of the virtual gamepad while a pointer or finger is on it
// (entering or pressing), 0 when the last one leaves or lifts.
#include <array>

#include "engine/input/on_screen_control.hpp"

namespace engine {

class TouchButton : public OnScreenControl {
public:
    static void describe(TypeBuilder<TouchButton>& t);

    // For interface code that routes pointer events itself.
    void pointerEnter() { sendValue(1.0f); }
    void pointerExit() { sendValue(0.0f); }
    void pointerDown() { sendValue(1.0f); }
    void pointerUp() { sendValue(0.0f); }
    bool pressed() const { return count_ > 0; }

    void pointerDownAt(int pointerId, Vec2 position) override;
    void pointerMoveTo(int pointerId, Vec2 position) override;
    void pointerUpAt(int pointerId, Vec2 position) override;

protected:
    void releaseControl() override;

private:
    bool has(int id) const;
    void add(int id);
    void remove(int id);

    static constexpr int kMaxPointers = 11; // ten fingers and the mouse
    std::array<int, kMaxPointers> on_{};
    int count_ = 0;
    std::array<int, kMaxPointers> down_{}; // pointers down anywhere, so that sliding on counts
    int downCount_ = 0;
};

} // namespace engine
