#pragma once
// The mine line's controller, one per scene: drives every rail at the rider's chosen speed, switches the
// branch after the ridden segment on when he pushes up inside a switch window, and switches the branches
// off again while he is dead.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class PlayersController;

class RailwayController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RailwayController>& t);

    std::vector<engine::Ref<engine::Object>> railways;
    float baseSpeed = 5;
    engine::Ref<PlayersController> playersController;
    float playerSpeed = 2;
    bool timeToChangeRailway = false;

    void begin() override;
    void frame() override;

    bool TryActivateNextRailwayForPlayer();
    bool TryActivateNextRailwayForLastKnown();
    bool ActivateNextRailway(int currentIndex);
    // The drive speed for a horizontal input while the hero rides.
    float RideSpeed(float xInput) const;

private:
    void SetRailSpeeds();
    void CheckSwitch();
    void ResetBranches();
};

} // namespace game
