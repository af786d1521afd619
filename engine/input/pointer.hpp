#pragma once
// The pointer: a position in screen pixels (origin at the bottom left) and its buttons. Touches may
// drive it as well (an option of the input module).
#include <array>

#include "engine/core/vec.hpp"
#include "engine/input/control_path.hpp"

namespace engine {

class Pointer {
public:
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    bool held(int button = controls::PrimaryButton) const;
    bool pressedThisFrame(int button = controls::PrimaryButton) const;
    bool releasedThisFrame(int button = controls::PrimaryButton) const;
    bool wasHeld(int button) const;
    void setButton(int button, bool down);

    void beginFrame() { previous_ = held_; }

private:
    Vec2 position_;
    std::array<bool, controls::PointerButtonCount> held_{};
    std::array<bool, controls::PointerButtonCount> previous_{};
};

} // namespace engine
