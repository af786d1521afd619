#pragma once
// A pigeon on the ground: idles, pecks or walks (reshuffled every ten seconds), coos now and then, turns
// at edges and walls, and takes to the air (its FlyingBird) when the hero comes near, when a bomb or a
// pushed crate hits it, or when the ground goes from under it.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class FlyingBird;

class Bird : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Bird>& t);

    bool isIdle = false;
    bool isPecking = false;
    bool isRunnig = false;
    bool isGonnaFall = false;
    bool somethingBlockThePath = false;
    float walkDirection = 1;
    float moveSpeed = 0;
    float distance = 0;
    float distanceUpwards = 0;
    engine::LayerMask groundMask{};
    engine::LayerMask playerMask{};
    float detectionRange = 0;
    engine::Ref<engine::Body> rB;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<FlyingBird> fB;
    std::shared_ptr<engine::Clip> pigeon1;
    std::shared_ptr<engine::Clip> pigeon2;
    float counter = 0;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void RestoreAnims();
    void SwitchBehave();
    void Run();
    void PlayPigeonSound();

private:
    void borderCheck();
    void heroCheck();
    void scare();
};

} // namespace game
