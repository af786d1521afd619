#pragma once
// The tutorial's rolling rock: it rolls past the hero without touching him, smashes crates on its way, and
// on its hard impact bursts, shows the lever panel and hands out a bow; 4 s later the hero can touch it.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class SoundSource;
class SpriteView;
struct Clip;
struct Collision;
} // namespace engine

namespace game {

class FadeCanvas;

class GiantRockTuto : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GiantRockTuto>& t);

    float detectionRange = 1;
    engine::LayerMask cratesMasks{};
    engine::LayerMask layerGround{};
    engine::TemplateRef explosion;
    engine::Ref<FadeCanvas> canvasLever;
    engine::TemplateRef bowToInstantiate;
    engine::Ref<engine::Object> bowDispenser;
    engine::Ref<engine::Body> rB;
    std::shared_ptr<engine::Clip> rolling;
    std::shared_ptr<engine::Clip> stopping;
    std::shared_ptr<engine::Clip> hit;
    engine::Ref<engine::SoundSource> audioSourceHit;
    engine::Ref<engine::SoundSource> audioSourceOther;
    bool isGrounded = false;
    bool playingRolling = false;
    bool playingStopping = false;
    bool playingHit = false;
    engine::Ref<engine::Object> PlayerOne;
    float oldVelocity = 0;
    engine::Ref<engine::Object> ignoreCollision;
    bool vanishAfterKill = false;
    engine::Ref<engine::SpriteView> spriteRenderer;
    float fadeOutTime = 2;

    void begin() override;
    void onDisable() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;

    void CollideWithplayerAgain();

private:
    void impact();
    void hazardScan();
    engine::Routine fadeAndVanish();
    engine::Collider* heroCollider() const;
};

} // namespace game
