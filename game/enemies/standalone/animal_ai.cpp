/*
 * Drives a beast frame by frame: it handles death, looks for the hero, then runs an angry or a
 * calm loop. In both loops a decision clears the action flags, sets at most one with a duration,
 * and the flagged action repeats until the timer passes that duration. Except for the bite, the
 * actions refresh the ground and wall probes before they move or stop the beast. Walking and
 * turning share walkDirection and the signed probe offsets, which must change sign together. The
 * animator gets its walking and running state at the end of the frame.
 */
#include "game/enemies/standalone/animal_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

void AnimalAI::describe(engine::TypeBuilder<AnimalAI>& t) {
    using A = AnimalAI;
    t.field("moveSpeed", &A::moveSpeed)
        .field("moveSpeedBackwards", &A::moveSpeedBackwards)
        .field("walkDirection", &A::walkDirection)
        .field("distance", &A::distance)
        .field("distanceBackwards", &A::distanceBackwards)
        .field("distanceUpwards", &A::distanceUpwards)
        .field("distanceNextStep", &A::distanceNextStep)
        .field("distanceNextUpwards", &A::distanceNextUpwards)
        .field("hitWallD", &A::hitWallD)
        .field("radiusWallChecker", &A::radiusWallChecker)
        .field("groundMask", &A::groundMask)
        .field("StuckMask", &A::StuckMask)
        .field("checkPlayerDistance", &A::checkPlayerDistance)
        .field("playerMask", &A::playerMask)
        .field("MaxHealth", &A::MaxHealth)
        .field("isAgressive", &A::isAgressive)
        .field("isGoblinBoar", &A::isGoblinBoar)
        .field("isBoar", &A::isBoar)
        .field("boarSounds", &A::boarSounds)
        .field("boarDie", &A::boarDie)
        .field("frictionWhenDead", &A::frictionWhenDead);
    t.method("RestoreAnims", &A::RestoreAnims).method("RebootBehaveBools", &A::RebootBehaveBools);
}

// Body, animator and sound may each be absent, as their uses are guarded. Without EnemiesDamage
// the beast still runs, but the death branch of frame() can't be reached.
void AnimalAI::begin() {
    body_ = get<engine::Body>();
    animator_ = get<engine::StateAnimator>();
    sound_ = get<engine::SoundSource>();
    damage_ = get<EnemiesDamage>();
    if (damage_)
        damage_->SetMaxHealth(MaxHealth);
    else
        engine::log::error("AnimalAI on '" + object().path() + "': no EnemiesDamage; it cannot be hurt");
}

float AnimalAI::facing() const {
    return object().localScale().x < 0 ? -1.f : 1.f;
}

void AnimalAI::frame() {
    // Both flags start each frame false, so an action has to set them again every frame it runs.
    isWalking = false;
    isRunning = false;
    if (damage_ && damage_->dead) {
        Death();
        return;
    }
    if (isAgressive && notDoneYet) {
        // Fences keep calm beasts in their pen; an angry one goes through.
        const int fence = engine::Layers::index("AnimalsFence");
        // Clearing one bit leaves the other layers alone: index 5 removes the bit worth 32. The
        // test for a negative index also prevents an invalid shift. This happens once, and the bit
        // isn't put back if the beast calms down.
        if (fence >= 0) StuckMask.bits &= ~(1u << fence);
        notDoneYet = false;
    }
    look();

    // An angry beast that doesn't see the hero falls through to the calm loop. The timer is
    // shared, so a chase broken off after 0.2 s leaves 0.3 s to run before the calm loop decides.
    if (isAgressive && player) {
        distanceToPlayer = std::abs(player->position().x - object().position().x);
        // Patrol sets firstSight, so a hero who appears during a patrol gets a reaction at once
        // instead of after the rest of its 3 s.
        if (TimerDoingSomething > TimeToDoNextThing || firstSight) decideAngry();
        if (issteppingBack) StepBack();
        if (isMeleeAttack) Bite();
        if (isChaseing) Chase();
        if (isStopping) Stop();
    } else {
        if (TimerDoingSomething > TimeToDoNextThing || firstTime) {
            decideCalm();
            // The choice takes this frame: nothing moves and the timer starts counting next frame.
            showAnimation();
            return;
        }
        if (isStopping) Stop();
        if (isPatrolling) Patrol();
    }
    TimerDoingSomething += static_cast<float>(world().clock().frameDt());
    showAnimation();
}

// The ray is level and follows the facing, so a hero behind the beast or off its height isn't
// found. Only playerMask is queried, which means that objects on other layers don't block the
// view.
void AnimalAI::look() {
    const engine::Vec2 from = object().position().xy();
    const engine::Hit seen =
        engine::physics().rayFirst(from, {facing(), 0}, checkPlayerDistance, engine::QueryFilter::of(playerMask));
    player = seen ? seen.object : nullptr;
}

void AnimalAI::decideAngry() {
    TimerDoingSomething = 0;
    // Clearing comes first so that at most one action is set. If no band matches,
    // TimeToDoNextThing keeps its last value: after a bite, the next decision again comes after
    // 0.2 s.
    RebootBehaveBools();
    engine::Random& random = engine::Random::global();
    const float d = distanceToPlayer;
    // Right after a patrol the first choice is always the far one, whatever the distance.
    if ((d > farBandLow && d < farBandHigh) || firstSight) {
        if (random.integer(0, 2) == 0) {
            isChaseing = true;
            TimeToDoNextThing = chaseTime;
        } else {
            isStopping = true;
            TimeToDoNextThing = farStopTime;
        }
    } else if (d < nearBand) {
        switch (random.integer(0, 3)) {
        case 0:
            issteppingBack = true;
            TimeToDoNextThing = stepBackTime;
            break;
        case 1:
            isStopping = true;
            TimeToDoNextThing = nearStopTime;
            break;
        default:
            isMeleeAttack = true;
            TimeToDoNextThing = biteTime;
            break;
        }
    }
    // Between the bands (6.2 to 7, and 10 on) nothing is chosen: the beast waits for the next decision.
    firstSight = false;
}

void AnimalAI::decideCalm() {
    TimerDoingSomething = 0;
    RebootBehaveBools();
    firstTime = false;
    Grunt();
    if (engine::Random::global().integer(0, 2) == 0) {
        isPatrolling = true;
        TimeToDoNextThing = patrolTime;
    } else {
        isStopping = true;
        TimeToDoNextThing = restTime;
    }
}

void AnimalAI::showAnimation() {
    // Any body velocity, vertical included, counts as walking whatever the action left in the
    // flag, so both parameters can be true together.
    isWalking = isWalking || (body_ && body_->velocity().sqrLength() != 0);
    if (!animator_) return;
    animator_->setBoolParam("Walking", isWalking);
    animator_->setBoolParam("Running", isRunning);
}

// --- Probes and actions -------------------------------------------------------------------------------

void AnimalAI::Probes() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const engine::Vec2 down{0, -1};
    const auto ground = engine::QueryFilter::of(groundMask);
    // A missed ray means a gap. At x 10 with distance 1 and distanceBackwards 1, the rays fall at
    // 11 and 9; Turn negates both offsets, which swaps them.
    preventFallingBool = !physics.rayFirst({p.x + distance, p.y}, down, distanceUpwards, ground);
    fallingBackwardsBool = !physics.rayFirst({p.x - distanceBackwards, p.y}, down, distanceUpwards, ground);
    isFallingBool = !physics.rayFirst(p, down, distanceUpwards, ground);
    hitWallBool = physics.circleAny({p.x + hitWallD, p.y - wallCircleDrop}, radiusWallChecker,
                                    engine::QueryFilter::of(StuckMask));
    const engine::Hit next = physics.rayFirst({p.x + distanceNextStep, p.y}, down, distanceNextUpwards, ground);
    // No ground at the next step gives false as well, so true means that ground was found and it
    // isn't tagged Hurt.
    noHurtOnStep = next && !(next.object && next.object->hasTag("Hurt"));
}

void AnimalAI::walk() {
    if (body_) {
        const engine::Vec2 v = body_->velocity();
        // Horizontal speed is replaced, while vertical speed is kept and lowered by 0.1 on each
        // call, so falling isn't cancelled: -1 becomes -1.1.
        body_->setVelocity({moveSpeed * walkDirection, v.y - walkDownPush});
    }
    forceBackBool = false;
    isWalking = true;
}

void AnimalAI::Patrol() {
    // This overwrites the calm speed for good, since moveSpeed isn't restored here.
    if (isAgressive) moveSpeed = moveSpeedBackwards;
    firstSight = true;
    Probes();
    if (preventFallingBool || hitWallBool) {
        if (!isFallingBool) {
            if (forceBackBool) {
                // Once the beast has started over a gap, ground behind is treated as missing.
                // Otherwise the back probe finding ground halfway across would turn it round.
                fallingBackwardsBool = true;
            } else if (!fallingBackwardsBool) {
                Turn();
                if (isAgressive) {
                    isRunning = true;
                    isWalking = false;
                }
                return;
            }
            // With a wall ahead but ground under the front probe, preventFallingBool is false and
            // the beast stops instead of walking into the wall.
            if (preventFallingBool && noHurtOnStep) {
                walk();
                // This must follow walk(), which clears the latch. The first plain walk on ground
                // ahead then releases it.
                forceBackBool = true;
            } else {
                Stop();
            }
        } else if (hitWallBool) {
            Turn();
        } else {
            walk();
        }
    } else {
        walk();
    }
    if (isAgressive) {
        isRunning = true;
        isWalking = false;
    }
}

void AnimalAI::Chase() {
    Probes();
    engine::log::info("isChaseing");
    if (preventFallingBool || hitWallBool) {
        // Patrol also sets firstSight, so if the hero is still in view the next frame decides
        // afresh instead of finishing the chase.
        Patrol();
        return;
    }
    if (body_) {
        const engine::Vec2 v = body_->velocity();
        body_->setVelocity({moveSpeedBackwards * walkDirection, v.y - walkDownPush});
    }
    isRunning = true;
}

void AnimalAI::Stop() {
    Probes();
    if (body_) body_->setVelocity({0, 0});
    isWalking = false;
}

void AnimalAI::StepBack() {
    Probes();
    if (fallingBackwardsBool || hitWallBool || !player) {
        Stop();
        return;
    }
    const engine::Vec2 self = object().position().xy();
    const engine::Vec2 away = (self - player->position().xy()).normalised();
    // The step moves the object's position and not the body's velocity: a speed of 4 over a 0.02 s
    // frame gives 0.08 units, straight away from the hero with z unchanged.
    const float step = moveSpeedBackwards * static_cast<float>(world().clock().frameDt());
    const engine::Vec2 to = self + away * step;
    object().setPosition({to.x, to.y, object().position().z});
    isRunning = true;
    engine::log::info("isSteppingBack Running");
}

void AnimalAI::Bite() {
    if (animator_) animator_->setTriggerParam("Attack");
    // Dropping the flag at once gives one attack trigger per decision, although the bite's 0.2 s
    // still has to run out.
    isMeleeAttack = false;
}

// All four offsets change sign with walkDirection; one left behind would probe the wrong side.
// walkDirection also becomes the x scale at size 1, so it must be 1 or -1. The scale matters
// beyond looks, because look() takes its facing from it.
void AnimalAI::Turn() {
    walkDirection = -walkDirection;
    hitWallD = -hitWallD;
    distance = -distance;
    distanceBackwards = -distanceBackwards;
    distanceNextStep = -distanceNextStep;
    const engine::Vec3 s = object().localScale();
    if (s.x == 1 || s.x == -1)
        object().setLocalScale({walkDirection, 1, s.z});
    else if (s.x == -0.7f)
        object().setLocalScale({0.7f, 0.7f, s.z});
    else if (s.x == 0.7f)
        object().setLocalScale({-0.7f, 0.7f, s.z});
}

void AnimalAI::Grunt() {
    if (!sound_) return;
    if (isBoar && !boarSounds.empty()) {
        const int i = engine::Random::global().index(static_cast<int>(boarSounds.size()));
        // An empty slot in the list leaves the previous clip in place, and that one is played.
        if (boarSounds[static_cast<size_t>(i)]) sound_->clip = boarSounds[static_cast<size_t>(i)];
    }
    sound_->play();
}

void AnimalAI::Death() {
    if (isBoar && sound_) {
        if (boarDie) sound_->clip = boarDie;
        sound_->play();
    }
    isWalking = false;
    isRunning = false;
    if (animator_) {
        animator_->setBoolParam("Walking", false);
        animator_->setBoolParam("Running", false);
    }
    // Disabling the component keeps frame() from entering Death again and restarting the sound.
    setEnabled(false);
    // This child is found by its index, so reordering the children in the scene changes which one
    // is hidden.
    if (engine::Object* third = object().child(2)) third->setOwnActive(false);
    if (engine::Object* legs = object().findChild("Legs")) legs->setOwnActive(false);
    if (body_) body_->setMaterial(frictionWhenDead);
}

void AnimalAI::collisionBegin(const engine::Collision& collision) {
    engine::Object* other = collision.otherObject;
    if (!other && collision.other) other = &collision.other->object();
    if (!other) return;
    // Contact triggers the attack animation directly, outside the decision timer and the distance
    // bands.
    if (other->hasTag("PlayerOne") && isAgressive && animator_) animator_->setTriggerParam("Attack");
    if (other->hasTag("Enemy")) Turn();
}

// --- Called from the animation graph ------------------------------------------------------------------

void AnimalAI::RestoreAnims() {
    isWalking = false;
    isRunning = false;
}

void AnimalAI::RebootBehaveBools() {
    isPatrolling = false;
    isStopping = false;
    isChaseing = false;
    issteppingBack = false;
    isMeleeAttack = false;
}

} // namespace game
