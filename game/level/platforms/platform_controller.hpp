#pragma once
// Stand-in for the platform restorer until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class PlatformController : public engine::Component {
public:
    // Waits for the rotating platforms: does nothing yet.
    void RestorePlatformRot() {}
};

} // namespace game
