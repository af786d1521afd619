#pragma once
// On a bubble trail: the trail goes as soon as the hero's head is out of the water, so the next stretch
// of water starts a fresh one.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayersController;

class CheckIfBubblesAreInWater : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CheckIfBubblesAreInWater>&) {}

    engine::Ref<PlayersController> playersController;

    void begin() override;
    void frame() override;
};

} // namespace game
