#pragma once
// A bee: the flying centre that carries the path requester, the body and the buzz, with its visible body
// (the child "Bee", with EnemiesDamage and BeeRotation) circling it. It wakes on sighting the hero and
// follows him for good, circling faster and on another radius while it attacks; when his body is
// replaced it flies home and hovers there, awake, until it notices the new one.
#include "engine/core/ref.hpp"
#include "game/enemies/standalone/path_flyer.hpp"

namespace engine {
class SoundSource;
} // namespace engine

namespace game {

class BeeRotation;

class BeeAI : public PathFlyer {
public:
    static void describe(engine::TypeBuilder<BeeAI>& t);

    engine::Ref<BeeRotation> beeRotation;
    float startingAngularSpeed = 0;
    float startingRotationRadius = 0;
    float newAngularSpeed = 0;
    float newRotationRadius = 0;
    engine::Ref<engine::SoundSource> beeSound;

    void begin() override;
    void frame() override;

    void CheckPlayer();
    void Death();
};

} // namespace game
