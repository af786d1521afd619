#pragma once
// What the leaves of the melee trees share: the enemy's own parts found once at construction (animator,
// sound source, sensor, damage, standing-still, jump), the host whose tuning they copy (a goblin, a
// skeleton or an archer), and the small acts every leaf repeats: the death check, animator flags, facing the hero,
// a random cry, the "target" kept on the root.
#include <memory>
#include <vector>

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

class EnemieJump;
class EnemiesDamage;
class EnemiesStandingStill;
class GoblinsArcher;
class GoblinsMelee;
class RayCastsCheckers;
class SkeletonMelee;

class MeleeLeaf : public BehaviorTree::Node {
protected:
    explicit MeleeLeaf(engine::Object& transform);

    // Set: fires "Die" and the leaf answers FAILURE.
    bool IsDead();
    float frameTime() const;
    engine::World& world() const;

    BehaviorTree::Node& root();
    engine::Object* target() { return GetData("target").get(); }
    void forgetTarget() { root().SetData("target", {}); }

    void setBool(const char* name, bool value);
    void setTrigger(const char* name);
    void setAnimatorSpeed(float speed);
    void playClip(const std::shared_ptr<engine::Clip>& clip);
    void playRandom(const std::vector<std::shared_ptr<engine::Clip>>& clips);
    // 0 to 99, each equally likely.
    static int roll();

    // Faces the point: +1 when it lies to the right, else -1; notes the facing in `facingRight`.
    void faceTowards(engine::Vec3 point, bool& facingRight);
    // Moves horizontally toward x by at most `step`, never past it.
    void moveTowardsX(float x, float step);

    engine::Ref<engine::Object> _transform;
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::SoundSource> _audioSource;
    engine::Ref<RayCastsCheckers> _rayCastsCheckers;
    engine::Ref<EnemiesDamage> _enemiesDamage;
    engine::Ref<EnemiesStandingStill> _enemiesStandingStill;
    engine::Ref<EnemieJump> _enemyJump;
    // The host: a goblin first, else a skeleton, else an archer.
    engine::Ref<GoblinsMelee> _goblin;
    engine::Ref<SkeletonMelee> _skeleton;
    engine::Ref<GoblinsArcher> _archer;
};

} // namespace game
