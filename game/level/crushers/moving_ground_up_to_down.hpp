#pragma once
// A crushing block of ground: it sinks until it lands, waits, rises, waits at the top and sinks again.
// Landing near the hero shakes the camera; the harm zone under it (ChangeToHurtSmashingArea) judges when
// it is about to squeeze him.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Body;
class Object;
class ShakeEmitter;
class SoundSource;
struct Collision;
} // namespace engine

namespace game {

class PlayersController;

class MovingGroundUpToDown : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MovingGroundUpToDown>& t);

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::ShakeEmitter> impulseSource;
    engine::Ref<engine::SoundSource> audioSource;
    bool isMovingUp = false;
    bool isWaitingAfterGround = false;
    bool isWaitingInAir = false;
    float timer = 0;
    float goUpTime = 3;
    float goDownTime = 3;
    float stopDuration = 2;
    float groundWaitDuration = 2;
    float shakeRadius = 5;
    engine::LayerMask playerLayer{};
    engine::Ref<PlayersController> playersController;
    std::vector<engine::Ref<engine::Object>> objectsToIgnore;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;

    void StartGroundWait();
};

} // namespace game
