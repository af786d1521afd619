#pragma once
// Stand-in for the platform that falls when stood on, until it lands: the map-7 manager only puts it
// back after a death.
#include "engine/core/component.hpp"

namespace game {

class PlatformFall : public engine::Component {
public:
    // Waits for the falling platform: does nothing yet.
    void ResetGameObject() {}
};

} // namespace game
