#pragma once
// What the animal tree's nodes share: the animal's parts found once at construction (host, sensors,
// animator, sound source, damage, standing-still), the death check every node makes, animator flags,
// turning toward the target and the "target" kept on the root.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "game/enemies/behavior_tree/node.hpp"

namespace engine {
class SoundSource;
class StateAnimator;
class World;
} // namespace engine

namespace game {

class AnimalCheckBordersAndObjects;
class AnimalsAITree;
class EnemiesDamage;
class EnemiesStandingStill;

class AnimalLeaf : public BehaviorTree::Node {
protected:
    explicit AnimalLeaf(engine::Object& transform);

    // Dead: stops walking and running, fires "Die", and the node answers FAILURE.
    bool IsDead();
    bool aggressive() const;
    float frameTime() const;
    engine::World& world() const;

    BehaviorTree::Node& root();
    // The stored target, empty when none is stored or the one stored is gone.
    engine::Ref<engine::Object> target() const { return GetData("target"); }
    void forgetTarget() { root().ClearData("target"); }

    void setBool(const char* name, bool value);
    void setTrigger(const char* name);
    void setAnimatorSpeed(float speed);
    void playClip(const std::shared_ptr<engine::Clip>& clip);
    // 0 to 99, each equally likely.
    static int roll();

    // Faces the point, and tells the host: its facing and its wandering direction.
    void turnTowards(engine::Vec3 point);
    // Moves toward the point by at most `step`, never past it; z goes to 0.
    void moveTowards(engine::Vec3 point, float step);
    // The host's facing to the sensors, then a fresh look.
    void refreshSensors();
    // Distance along the facing side to the first ground, 100 when there is none within `range`.
    float wallDistanceAhead(float range) const;

    engine::Ref<engine::Object> _transform;
    engine::Ref<AnimalsAITree> _animal;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::SoundSource> _audioSource;
    engine::Ref<AnimalCheckBordersAndObjects> _rayCastsCheckersAnimals;
    engine::Ref<EnemiesDamage> _enemiesDamage;
    engine::Ref<EnemiesStandingStill> _enemiesStandingStill;
};

} // namespace game
