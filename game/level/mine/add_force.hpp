#pragma once
// Throws a pebble of a burst rock group once at its start: a random push sideways and up, and a spin.
// Added at run time its far bounds are 0, so pebbles fly up to 5 to the left and 5 up.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
}

namespace game {

class AddForce : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AddForce>& t);

    engine::Ref<engine::Body> rB;
    float x = 0;
    float y = 0;
    float t = 0;
    float dirX = 0;
    float dirY = 0;
    float torque = 0;

    void begin() override;
};

} // namespace game
