#pragma once
// Asks for 120 frames a second when created, so that text effects run smoothly on fast screens.
#include "engine/core/component.hpp"

namespace game {

class TargetFrameRate : public engine::Component {
public:
    void wake() override;
};

} // namespace game
