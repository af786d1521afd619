#pragma once
// A platform that runs along a list of waypoints: for ever, or only while the hero rides it, heading back
// along the route as soon as he steps off.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayerOneScript;

class ElevatorPlatform : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ElevatorPlatform>& t);

    std::vector<engine::Ref<engine::Object>> waypoints;
    float moveSpeed = 0;
    // Index of the waypoint it heads for.
    int target = 0;
    // Riding takes the platform towards the last waypoint (else towards the first).
    bool hasToMoveForward = true;
    bool goesForward = false;
    bool perpetualMovement = false;
    bool playerOnBoard = false;
    engine::Ref<PlayerOneScript> pOne;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;

private:
    void advanceTarget();
    void boardCheck(const engine::Collision& col);
};

} // namespace game
