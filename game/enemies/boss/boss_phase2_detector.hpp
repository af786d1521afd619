#pragma once
// The trigger between two boss rooms: the hero leaving it rightwards sends the boss after him to its
// shifted waypoints; the boss leaving it with the hero ahead moves the fight into the next room, and the
// trigger on to the next boundary. While the hero is dead it waits at its first place.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Map09Manager;
class PlayersController;

class BossPhase2Detector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BossPhase2Detector>& t);

    engine::Vec2 startPos{};
    engine::Ref<engine::Object> secondSpot;
    bool phase2 = false;
    float playerPosX = 0;
    engine::Ref<Map09Manager> map09Manager;
    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;

    void begin() override;
    void frame() override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
