#pragma once
// The glider's pickup: the hero's first touch gives him a glider above his head; the pickup's light goes
// out and it plays its pick-up animation.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Collider;
class Light;
class StateAnimator;
} // namespace engine

namespace game {

class PlayersController;

class PickUpHangglider : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PickUpHangglider>& t);

    engine::Ref<engine::StateAnimator> animator;
    bool collected = false;
    engine::Ref<engine::Light> light2d;
    engine::Ref<PlayersController> playersController;
    engine::TemplateRef hangglider;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
