#pragma once
// A hen or a chick: idles, pecks, sits or wanders (reshuffled every ten seconds, with a cluck or a cheep),
// turns at edges and walls, and runs whenever the hero comes near. Chicks cheep every seven seconds too.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class ChickenLittle : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ChickenLittle>& t);

    bool isSitting = false;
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
    bool chicken = false;
    std::vector<std::shared_ptr<engine::Clip>> chikenSound;
    std::vector<std::shared_ptr<engine::Clip>> chicks;

    void begin() override;
    void frame() override;

    void RestoreAnims();
    void SwitchBehave();
    void PlaySound();
    void Run();

private:
    void showBehaviour();
};

} // namespace game
