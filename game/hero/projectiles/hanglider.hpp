#pragma once
// The hang glider the hero carries once he has picked it up: it rides above his body, faces his way and
// tilts up while he rises and down while he sinks, telling the controller which way the flight goes.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Object;
class StateAnimator;
} // namespace engine

namespace game {

class PlayersController;

class Hanglider : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Hanglider>& t);

    engine::Ref<PlayersController> playerController;
    engine::Ref<engine::Object> playerOne;
    bool isFaceingRight = false;
    engine::Ref<engine::StateAnimator> animator;
    // Degrees of tilt while rising and while sinking.
    float upRotationAngle = 10;
    float downRotationAngle = 20;
    // The share of the remaining tilt turned per second.
    float rotationSmoothness = 5;
    engine::Vec2 previousPosition;

    void begin() override;
    void frame() override;
};

} // namespace game
