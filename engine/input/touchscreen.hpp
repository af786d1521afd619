#pragma once
// Multi-finger touch: up to ten fingers, each a stable slot with an index; every touch gets its own
// serial. Finger down, move and up events go to every subscriber while the touch input is enabled.
#include <array>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/input/handler_list.hpp"

namespace engine {

struct Finger {
    int index = 0; // slot, stable while the finger is down and reused afterwards
    bool down = false;
    int touchSerial = 0; // unique per touch over the run
    Vec2 screenPosition; // pixels, origin at the bottom left
    int sourceId = -1;   // the backend's id of the touch
};

struct FingerEvent {
    const Finger* finger = nullptr;
    int index = 0;
    int touchSerial = 0;
    Vec2 screenPosition;
};

class Touchscreen {
public:
    static constexpr int kMaxFingers = 10;

    // Enabling is counted: each subscriber may enable and disable for itself.
    void enable() { ++enableCount_; }
    void disable() {
        if (enableCount_ > 0) --enableCount_;
    }
    bool enabled() const { return enableCount_ > 0; }

    HandlerList<FingerEvent>& fingerDown() { return down_; }
    HandlerList<FingerEvent>& fingerMove() { return move_; }
    HandlerList<FingerEvent>& fingerUp() { return up_; }

    const Finger& finger(int index) const { return fingers_[static_cast<size_t>(index)]; }
    // Fingers down, in slot order.
    int activeCount() const;
    const Finger* findBySource(int sourceId) const;
    const Finger* primary() const;

    // The backend's side; each returns the finger touched, or none (no free slot, unknown touch).
    const Finger* press(int sourceId, Vec2 position);
    const Finger* move(int sourceId, Vec2 position);
    const Finger* release(int sourceId, Vec2 position);
    const Finger* release(int sourceId);

private:
    void raise(HandlerList<FingerEvent>& list, const Finger& f);
    Finger* slotOf(int sourceId);

    std::array<Finger, kMaxFingers> fingers_ = [] {
        std::array<Finger, kMaxFingers> a{};
        for (int i = 0; i < kMaxFingers; ++i)
            a[static_cast<size_t>(i)].index = i;
        return a;
    }();
    int nextSerial_ = 1;
    int enableCount_ = 0;
    int primarySerial_ = 0;
    HandlerList<FingerEvent> down_, move_, up_;
};

} // namespace engine
