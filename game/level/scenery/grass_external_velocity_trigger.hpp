#pragma once
// One grass sprite: bends with the hero's horizontal speed while he runs through it, through its own copy
// of the grass material, and eases back to rest when he slows down or leaves.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Material;
} // namespace engine

namespace game {

class GrassVelocityController;
class PlayerOneScript;

class GrassExternalVelocityTrigger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GrassExternalVelocityTrigger>&) {}

    engine::Ref<GrassVelocityController> _grassVelocityController;
    engine::Ref<PlayerOneScript> _playerOneScript;
    engine::Ref<engine::Object> _playerOne;
    engine::Ref<engine::Body> _playerRB;
    std::shared_ptr<engine::Material> _material;
    bool _easeInCoroutineRunning = false;
    bool _easeOutCoroutineRunning = false;
    float _startingXVelocity = 0;
    float _velocityLastFrame = 0;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    // The bend now.
    float influence() const;

private:
    void findHero();
    bool fast(float vx) const;
    engine::Routine EaseIn(float target);
    engine::Routine EaseOut();
};

} // namespace game
