#pragma once
// What the mage's nodes share: its parts found once at construction (host, sensors, animator, sound
// source, damage, stand-by), the hero's current body, the death check, the reset of a teleport cut short,
// and the sighting with its sees sound that repeats every few seconds of unbroken sight.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/enemies/behavior_tree/node.hpp"

namespace engine {
class SoundSource;
class StateAnimator;
class World;
} // namespace engine

namespace game {

class EnemiesDamage;
class PlayerOneScript;
class RayCastsCheckers;
class SkeletonMageAI;
class SkeletonRiseAndDead;

class MageLeaf : public BehaviorTree::Node {
protected:
    explicit MageLeaf(engine::Object& transform);

    // Killed, or lying collapsed on stand-by.
    bool dead() const;
    // Not away, not just back, and the body free to move again but for its rotation.
    void ResetTeleport();
    float frameTime() const;
    engine::World& world() const;
    // The hero's body, looked up again once the one held is gone; null while there is none.
    engine::Object* heroBody();
    bool canSeePlayer();
    bool faceingPlayer();

    // One sight of the hero: the sees sound at a new sighting and again after `detectionCooldown` of
    // unbroken sight; the host keeps the body seen.
    struct Sighting {
        bool hasSeenPlayer = false;
        float timeSinceLastDetection = 0;
        float detectionCooldown = 5;
    };
    void sighted(Sighting& s, engine::Object& hero);

    engine::Ref<engine::Object> _transform;
    engine::Ref<SkeletonMageAI> _mage;
    engine::Ref<RayCastsCheckers> _rayCastsCheckers;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::SoundSource> _audioSource;
    engine::Ref<EnemiesDamage> _enemiesDamage;
    engine::Ref<SkeletonRiseAndDead> _skeletonRiseAndDead;
    engine::Ref<PlayerOneScript> _hero;
};

} // namespace game
