/*
 * Gives the melee leaves their access to the enemy's parts, the tree's root and movement. The
 * constructor looks the parts up once, and the helpers for animator and sound do nothing when the
 * part is absent, so leaves call them without checking. Movement and facing write straight to the
 * body's position and scale.
 */
#include "game/enemies/melee/melee_leaf.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

MeleeLeaf::MeleeLeaf(engine::Object& transform)
    : _transform(transform), _animator(transform.get<engine::StateAnimator>()),
      _audioSource(transform.get<engine::SoundSource>()), _rayCastsCheckers(transform.get<RayCastsCheckers>()),
      _enemiesDamage(transform.get<EnemiesDamage>()), _enemiesStandingStill(transform.get<EnemiesStandingStill>()),
      _enemyJump(transform.get<EnemieJump>()), _goblin(transform.get<GoblinsMelee>()) {
    // At most one host is held, even if the object carries several, so a leaf may test them in any
    // order.
    if (!_goblin) _skeleton = transform.get<SkeletonMelee>();
    if (!_goblin && !_skeleton) _archer = transform.get<GoblinsArcher>();
}

// Besides answering, it fires "Die" on each call while the enemy is dead and sets `state`, so a
// caller can return `state` directly. An enemy without a damage part counts as alive.
bool MeleeLeaf::IsDead() {
    if (!_enemiesDamage || !_enemiesDamage->dead) return false;
    setTrigger("Die");
    state = BehaviorTree::NodeState::FAILURE;
    return true;
}

engine::World& MeleeLeaf::world() const {
    return _transform->world();
}

float MeleeLeaf::frameTime() const {
    return static_cast<float>(world().clock().frameDt());
}

// Climbs the parents until a node has none; a leaf outside a tree is its own root.
BehaviorTree::Node& MeleeLeaf::root() {
    Node* n = this;
    while (n->parent)
        n = n->parent;
    return *n;
}

void MeleeLeaf::setBool(const char* name, bool value) {
    if (_animator) _animator->setBoolParam(name, value);
}

void MeleeLeaf::setTrigger(const char* name) {
    if (_animator) _animator->setTriggerParam(name);
}

void MeleeLeaf::setAnimatorSpeed(float speed) {
    if (_animator) _animator->setSpeed(speed);
}

void MeleeLeaf::playClip(const std::shared_ptr<engine::Clip>& clip) {
    if (_audioSource && clip) _audioSource->playOverlay(clip);
}

void MeleeLeaf::playRandom(const std::vector<std::shared_ptr<engine::Clip>>& clips) {
    // The templates always give the cries; an empty list is a data error the frame loop reports.
    if (clips.empty()) throw std::out_of_range("no sound clips to pick from");
    playClip(clips.at(static_cast<size_t>(engine::Random::global().index(static_cast<int>(clips.size())))));
}

int MeleeLeaf::roll() {
    return engine::Random::global().integer(0, 100);
}

// A point at exactly the same x counts as left. The y and z scale are set to 1 as well.
void MeleeLeaf::faceTowards(engine::Vec3 point, bool& facingRight) {
    facingRight = point.x > _transform->position().x;
    _transform->setLocalScale({facingRight ? 1.f : -1.f, 1, 1});
}

void MeleeLeaf::moveTowardsX(float x, float step) {
    engine::Vec3 p = _transform->position();
    const float dx = x - p.x;
    // From 4.9 toward 5, a step of 0.04 gives 4.94 and a step of 0.2 lands on 5. The step must not
    // be negative, or the bounds of the clamp would cross.
    p.x += std::clamp(dx, -step, step);
    _transform->setPosition(p);
}

} // namespace game
