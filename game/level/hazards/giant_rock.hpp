#pragma once
// A rolling rock: harmful ("Hurt") while it rolls fast, ground to stand on once it slows; it hurts the hero
// within its detection radius, smashes crates, and after running into the hero fades out and waits at its
// restart point. Its small variant is handed out again and again by the scene's pools.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class ShakeEmitter;
class SoundSource;
class SpriteView;
struct Clip;
struct Collision;
} // namespace engine

namespace game {

class ActivateRocks;

class GiantRock : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GiantRock>& t);

    float detectionRange = 1;
    engine::Vec3 restartPoint{};
    engine::LayerMask cratesMasks{};
    engine::LayerMask layerGround{};
    engine::Ref<engine::Body> rB;
    engine::Ref<engine::SoundSource> audioSourceHit;
    engine::Ref<engine::SoundSource> audioSourceOther;
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Ref<engine::SpriteView> shadowSpriteRenderer;
    float fadeOutTime = 2;
    engine::TemplateRef rockShadow;
    std::shared_ptr<engine::Clip> rolling;
    std::shared_ptr<engine::Clip> stopping;
    std::shared_ptr<engine::Clip> hit;
    bool isGrounded = false;
    bool playingRolling = false;
    bool playingStopping = false;
    bool playingHit = false;
    engine::Ref<engine::Object> shadow;
    float oldVelocity = 0;
    engine::Ref<ActivateRocks> activateRocks;
    bool miniRockVariant = false;
    float miniRockAliveTime = 0;
    engine::Ref<engine::ShakeEmitter> ImpulseSource;
    engine::RoutineHandle returnRoutine;

    void wake() override;
    void begin() override;
    void onEnable() override;
    void onDisable() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;

    void JumpAndRestartRock();
    engine::Routine FadeOut();
    engine::Routine ReturnAfterTime(float seconds);

    // A small rock back from the pools must fade out only once per hand-out.
    bool fadeStarted = false;

private:
    void takeParts();
    void hazardScan();
    void handBack();

    // The alive time set in the data, given again to each hand-out of a small rock.
    float aliveTimeSet_ = 0;
    engine::Color rockColour_ = engine::Color::white();
    engine::Color shadowColour_ = engine::Color::white();
    bool coloursTaken_ = false;
};

} // namespace game
