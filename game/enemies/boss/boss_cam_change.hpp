#pragma once
// The boss room's entrance: the hero walking in shuts the way back, turns the boss camera and the boss
// music on and, once the fight has had its first hit, starts the fight over; while the hero is dead the
// way back is open and the boss camera is left.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class FinalBossBehavior;
class Map09Manager;
class Map09SoundManager;
class PlayersController;
class StateDrivenCameraController;

class BossCamChange : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BossCamChange>& t);

    engine::Ref<engine::Object> hurtLever;
    engine::Ref<engine::Object> PreventPlayerGoBack;
    engine::Ref<StateDrivenCameraController> stateDrivenCameraController;
    engine::Ref<Map09Manager> map09Manager;
    engine::Ref<PlayersController> playersController;
    engine::Ref<FinalBossBehavior> finalBoss;
    engine::Ref<Map09SoundManager> map09SoundManager;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
