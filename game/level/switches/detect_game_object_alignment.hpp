#pragma once
// On a pushable puzzle object: while the hero moves it, looks straight down for a puzzle spot and,
// on finding one, solves it and makes the hero let go.
#include "engine/core/component.hpp"

namespace game {

class PlayersController;

class DetectGameObjectAlignment : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DetectGameObjectAlignment>& t);

    bool startChecking = false;
    float raycastDistance = 10;
    engine::Ref<PlayersController> playersController;

    void begin() override;
    void frame() override;
};

} // namespace game
