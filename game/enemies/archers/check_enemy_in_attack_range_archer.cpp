/*
 * Decides at each evaluation whether the archer shoots, pauses, steps aside or fails. Evaluate
 * refreshes the sensors and turns away a dead or incomplete archer before shoot dereferences the
 * host and the sensors. From there alreadyShot splits the work: while it is down a shot may start,
 * and while it is up the countdown to the next one runs. Apart from a blocked line of fire, shoot
 * declines through notNow, which also ages the relocation counter.
 */
#include "game/enemies/archers/check_enemy_in_attack_range_archer.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/goblins_archer.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// The first shot may come from this far past the close-combat reach, later ones from a little farther.
constexpr float kFirstShotMargin = 2;
constexpr float kLaterShotMargin = 3;
constexpr int kShootChance = 60;
constexpr int kPauseChance = 30;
constexpr float kRelocationSpeed = 2;

int relocationCoolDown() {
    return engine::Random::global().integer(5, 10);
}
} // namespace

CheckEnemyInAttackRangeArcher::CheckEnemyInAttackRangeArcher(engine::Object& transform)
    : ArcherLeaf(transform), shooterRelocationTime(static_cast<float>(relocationCoolDown())) {}

NodeState CheckEnemyInAttackRangeArcher::Evaluate() {
    if (_rayCastsCheckers) _rayCastsCheckers->CheckRays();
    target = MeleeLeaf::target();
    if (IsDead()) return state;
    if (!_archer || !_rayCastsCheckers) return state = NodeState::FAILURE;
    return state = shoot();
}

NodeState CheckEnemyInAttackRangeArcher::shoot() {
    GoblinsArcher& host = *_archer;
    RayCastsCheckers& eyes = *_rayCastsCheckers;
    const float dt = frameTime();

    // The pause clock runs before the sight tests, so a pause can end even while the hero is
    // hidden.
    if (_waiting) {
        _waitCounter += dt;
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            setBool("Walking", true);
        }
    }

    const bool visible = eyes.CanSeePlayer();
    const engine::Vec3 aim = eyes.targetPosShoot;
    const engine::Vec3 self = _transform->position();
    Dist = std::abs(self.x - aim.x);
    // Ground blocks the shot when its horizontal distance is below the full length of the line to
    // the aim point; a ray that meets nothing reports 100.
    if (wallDistanceTowards(aim, host.fovRangeArrow) < (aim - self).length()) return NodeState::FAILURE;

    const bool faced = visible && eyes.FaceingPlayer();
    if (!alreadyShot) {
        // With meleeRunawayOrAttack at 4 and fovRangeArrow at 12, a first shot needs a distance
        // from 6 to 12, and then a roll below 60.
        if (faced && !_waiting && Dist >= host.meleeRunawayOrAttack + kFirstShotMargin && Dist <= host.fovRangeArrow) {
            if (roll() >= kShootChance) return notNow();
            host.isRelocating = false;
            setTrigger(host.isSkeleton ? "Attacking" : "Attacking2");
            setBool("Walking", false);
            alreadyShot = true;
            newTimeToShoot = static_cast<float>(engine::Random::global().integer(2, 4));
            return NodeState::SUCCESS;
        }
    } else if (faced) {
        if (_waiting) {
            shooterRelocationTimeCounter = shooterRelocationTime;
            host.isRelocating = false;
            return notNow();
        }
        // With the same figures the countdown runs only from 7 to 12: at 6.5 it stands still and
        // alreadyShot stays up.
        if (Dist >= host.meleeRunawayOrAttack + kLaterShotMargin && Dist <= host.fovRangeArrow) {
            newTimeToShoot -= dt;
            // Running out starts no shot by itself: it lowers alreadyShot, and a later evaluation
            // that meets the first-shot conditions sets the trigger.
            if (newTimeToShoot < 0) {
                alreadyShot = false;
                host.isRelocating = false;
                return NodeState::SUCCESS;
            }
            if (roll() < kPauseChance) {
                host.isRelocating = false;
                setBool("Walking", false);
                _waiting = true;
                _waitTime = engine::Random::global().real(0.2f, 2);
                return NodeState::RUNNING;
            }
            if (shooterRelocationTimeCounter < shooterRelocationTime && host.shootFailed) {
                // Direction and duration are drawn once per relocation; drawing them at every
                // evaluation would make the archer jitter and keep the timer from running out.
                if (!isRelocating) {
                    relocationDirection = engine::Random::global().integer(0, 2) == 0 ? RelocationDirection::Backward
                                                                                      : RelocationDirection::Forward;
                    relocationTimer = engine::Random::global().real(1, 3);
                    isRelocating = true;
                    setBool("Walking", true);
                }
                Relocate();
                return NodeState::RUNNING;
            }
            return notNow();
        }
    }
    if (_waiting) {
        shooterRelocationTimeCounter = shooterRelocationTime;
        host.isRelocating = false;
    }
    return notNow();
}

NodeState CheckEnemyInAttackRangeArcher::notNow() {
    shooterRelocationTimeCounter -= frameTime();
    return NodeState::FAILURE;
}

// Needs the sensors to be present, which Evaluate has checked before its own call gets here. The
// offset follows the scale: with x at -1, Forward heads left.
void CheckEnemyInAttackRangeArcher::Relocate() {
    RayCastsCheckers& eyes = *_rayCastsCheckers;
    const float sx = _transform->localScale().x;
    const bool forward = relocationDirection == RelocationDirection::Forward;
    const engine::Vec3 offset{forward ? sx : -sx, 0, 0};
    const std::string name(nameOf(relocationDirection));
    // The ground is tested on the side of the step before moving, so the archer stops at an edge,
    // and the relocation is over even with time left on its timer.
    if ((!forward && !eyes.isGroundOnBack) || (forward && !eyes.isGroundOnFront)) {
        engine::log::info("not relocating cos no ground: " + name);
        StopRelocating();
        return;
    }
    engine::log::info("relocating: " + name);
    moveTowards(_transform->position() + offset, kRelocationSpeed * frameTime());
    // At 2 units a second, a timer drawn between 1 and 3 seconds carries the archer about 2 to 6
    // units.
    relocationTimer -= frameTime();
    if (relocationTimer <= 0) StopRelocating();
}

// Lowering the flag is what lets the next relocation draw a new direction and duration.
void CheckEnemyInAttackRangeArcher::StopRelocating() {
    isRelocating = false;
    shooterRelocationTimeCounter = static_cast<float>(relocationCoolDown());
    setBool("Walking", false);
}

} // namespace game
