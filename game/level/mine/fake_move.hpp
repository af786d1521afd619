#pragma once
// The waypoint trolley: a platform without rails that, once the hero has boarded, carries him through a
// fixed list of points at a speed he varies with horizontal input, turning toward where it goes.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class PlayersController;

class FakeMove : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FakeMove>& t);

    std::vector<engine::Ref<engine::Object>> waypoints;
    int target = 0;
    engine::Ref<PlayersController> playersController;
    bool playerOneOnPlat = false;
    float baseSpeed = 0;
    float maxAdditionalForce = 0;
    engine::Ref<engine::Object> platformTransform;
    float totalSpeed = 0;
    float rotationSpeed = 5;

    void begin() override;
    void frame() override;
};

} // namespace game
