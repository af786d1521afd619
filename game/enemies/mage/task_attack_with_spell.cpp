/*
 * Casts one of two spells at the hero's body kept by the host. Evaluate first lets
 * CheckAttack2Animation release a beam ordered earlier, then waits out the cool-down, measures for
 * a wall and picks the spell. The direct spell is created within the same evaluation, while the
 * beam is only ordered by `hasToThrowit` and leaves from a later one. So Evaluate has to keep
 * running during the throwing animation, even though it answers FAILURE then.
 */
#include "game/enemies/mage/task_attack_with_spell.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/projectiles/electricity_ball_pre_attack.hpp"
#include "game/enemies/projectiles/magic_beam.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// Without a hit the wall lies farther than any reach.
constexpr float kNoWall = 100;
// The beam leaves once the throwing state is this far through.
constexpr float kThrowAt = 0.7f;
} // namespace

// The spells and the cool-down are copied once here, so a later change on the host does not reach
// this leaf.
TaskAttackWithSpell::TaskAttackWithSpell(engine::Object& transform) : MageLeaf(transform) {
    if (_mage) {
        _directSpells = _mage->directSpells;
        _throwSpell = _mage->throwSpell;
        _attackCooldown = _mage->attackCoolDown;
    }
}

NodeState TaskAttackWithSpell::Evaluate() {
    // This comes before the early returns because the cool-down is already running while the beam
    // waits for its animation; below them the throw would be held up.
    CheckAttack2Animation();
    if (!_mage || dead()) return state = NodeState::FAILURE;
    SkeletonMageAI& mage = *_mage;
    if (_currentCooldown > 0 || mage.IsTeleporting()) {
        _currentCooldown -= frameTime();
        return state = NodeState::FAILURE;
    }

    engine::Object* hero = mage.lastPlayerPosition.get();
    if (!hero) return state = NodeState::FAILURE;
    const engine::Vec3 self = _transform->position();
    const engine::Vec3 heroAt = hero->position();
    const engine::Vec2 toHero = (heroAt - self).xy();
    const engine::Hit wall = engine::physics().rayFirst(self.xy(), toHero, mage.fovRange,
                                                        engine::QueryFilter::of(engine::Layers::mask({"Ground"})));
    // Only the horizontal distance to the wall is taken and set against the full distance to the
    // hero: a wall 3 across counts as between for a hero 5 away, one 7 across does not.
    const float wallDistance = wall ? std::abs(wall.point.x - self.x) : kNoWall;
    behindAWall = wallDistance < toHero.length();

    if (!canSeePlayer() || !faceingPlayer()) return state = NodeState::FAILURE;
    if (std::abs(self.x - heroAt.x) > mage.attackRange && std::abs(self.y - heroAt.y) > mage.attackRange)
        return state = NodeState::FAILURE;

    // With a clear line and some direct spells the choice is even; with none, the throw is left.
    if ((engine::Random::global().unit() < 0.5f && !_directSpells.empty()) || behindAWall) {
        if (_animator) _animator->setTriggerParam("Attack1");
        AttackDirectSpell();
    } else if (_throwSpell) {
        if (_animator) _animator->setTriggerParam("Attack2");
        mage.isAttacking = true;
        // Called before the order is raised, so it only clears the mark of the last throw if the
        // animator has left "Attack2".
        CheckAttack2Animation();
        hasToThrowit = true;
    }
    // The cool-down counts from the choice of the spell, not from the moment the beam leaves.
    _currentCooldown = _attackCooldown;
    return state = NodeState::SUCCESS;
}

void TaskAttackWithSpell::AttackDirectSpell() {
    if (_directSpells.empty() || !_mage) return;
    engine::Object* hero = _mage->lastPlayerPosition.get();
    if (!hero) return;
    const engine::TemplateRef& spell =
        _directSpells[static_cast<size_t>(engine::Random::global().index(static_cast<int>(_directSpells.size())))];
    engine::Object* cast = engine::instantiate(world(), spell, hero->position(), engine::Quat::identity());
    if (!cast) return;
    if (auto* warmUp = cast->get<ElectricityBallPreAttack>()) warmUp->mageToAvoid = _transform.get();
}

// Two flags give one beam per cast: `hasToThrowit` is the order, `hasCalledAttackThrowableSpell`
// marks it done until the state is left.
void TaskAttackWithSpell::CheckAttack2Animation() {
    if (!_animator || _animator->stateName(0) != "Attack2") {
        hasCalledAttackThrowableSpell = false;
        return;
    }
    if (hasToThrowit && !hasCalledAttackThrowableSpell && _animator->normalisedTime(0) >= kThrowAt) {
        AttackThrowableSpell();
        hasCalledAttackThrowableSpell = true;
        hasToThrowit = false;
    }
}

// The direction is a unit vector from the mage's centre to a point above the hero. With the mage
// at (0, 0) and the hero at (3, 3.4), the aim is (3, 4), the length 5 and the velocity (9, 12) at
// speed 15.
void TaskAttackWithSpell::AttackThrowableSpell() {
    if (!_mage) return;
    SkeletonMageAI& mage = *_mage;
    const engine::Vec3 self = _transform->position();
    engine::Vec2 d{};
    if (engine::Object* hero = mage.lastPlayerPosition.get()) {
        const engine::Vec3 aim = hero->position() + engine::Vec3{0, playerOffsetYTarget, 0};
        const engine::Vec3 delta = aim - self;
        const float length = delta.length();
        // A length near zero would divide by zero, so the direction then stays zero, as it does
        // without a hero.
        if (length >= 0.00001f) d = (delta * (1 / length)).xy();
    }
    mage.FaceingDir();
    // Taking the absolute value first makes the side independent of the sign left by the previous
    // throw.
    offsetX = mage.isFacingRight ? std::abs(offsetX) : -std::abs(offsetX);
    engine::Object* beam = engine::instantiate(
        world(), _throwSpell, engine::Vec3{self.x + offsetX, self.y + offsetY, 0}, engine::Quat::identity());
    if (beam) {
        if (auto* magic = beam->get<MagicBeam>()) magic->AvoidMage(*_transform);
        if (auto* body = beam->get<engine::Body>())
            body->setVelocity(d * _throwSpeed);
        else
            engine::log::error("SkeletonMageAI on '" + _transform->path() + "': the thrown spell '" +
                               _throwSpell.name() + "' has no physics body");
    }
    // Cleared even when no beam was created, since TaskPatrolOrIdle refuses to move while it is
    // set.
    mage.isAttacking = false;
}

} // namespace game
