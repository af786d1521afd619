#pragma once
// A one-way platform the hero drops through with the controller's drop-through jump: his body and the
// platform ignore each other for 0.2 s and until he is clear of it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class PlayersController;

class RotateEffectorPlat : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RotateEffectorPlat>& t);

    static constexpr double kPassTime = 0.2;

    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;

    void begin() override;

    // Lets `playerOne` through: his first collider and the platform's ignore each other for 0.2 s, and on
    // until he is clear of the platform.
    void IsGoingDown(engine::Object& playerOne);

private:
    engine::Routine CollideAgain(engine::Ref<engine::Collider> heroCollider);
};

} // namespace game
