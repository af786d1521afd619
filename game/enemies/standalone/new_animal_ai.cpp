/*
 * Drives a ground animal as a state machine. Each frame refreshes the border sensor, measures the
 * distance to the hero, lets the calm or the aggressive chooser pick a state when its timer is
 * due, and then runs that state's action. Actions move the body and set flags, which animate turns
 * into animator parameters. Contacts with the hero feed back through playerTouching and
 * forceChangeDir, and death ends the loop by switching the component off.
 */
#include "game/enemies/standalone/new_animal_ai.hpp"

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
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/level/platforms/adjust_rotation.hpp"

namespace game {

using S = NewAnimalAI::AIState;

void NewAnimalAI::describe(engine::TypeBuilder<NewAnimalAI>& t) {
    using N = NewAnimalAI;
    t.field("config", &N::config)
        .field("isAgressive", &N::isAgressive)
        .field("hurtP", &N::hurtP)
        .field("someFriction", &N::someFriction)
        .field("noFriction", &N::noFriction)
        .field("isBoar", &N::isBoar)
        .field("boarSounds", &N::boarSounds)
        .field("hittedTEST", &N::hittedTEST)
        .field("walkDirection", &N::walkDirection)
        .field("behaveTimer", &N::behaveTimer);
    t.method("SetAgressiveness", &N::SetAgressiveness)
        .method("RestoreAnims", &N::RestoreAnims)
        .method("RebootBehaveBools", &N::RebootBehaveBools);
}

void NewAnimalAI::wake() {
    if (!config) {
        engine::log::error("NewAnimalAI on '" + object().path() + "': no AnimalAIConfig; using the default tuning");
        // Later code reads `config` without checking it, so there has to be one from here on.
        config = std::make_shared<AnimalAIConfig>();
    }
    damage_ = get<EnemiesDamage>();
    if (damage_) damage_->SetMaxHealth(config->MaxHealth);
    playerMask = engine::Layers::mask({"Player"});
    currentState = S::Patrol;
    changeDirectionCooldown = 0;
}

void NewAnimalAI::begin() {
    body_ = get<engine::Body>();
    collider_ = get<engine::Collider>();
    animator_ = get<engine::StateAnimator>();
    sound_ = get<engine::SoundSource>();
    checkBordersAndObjects = get<AnimalCheckBordersAndObjects>();
    if (!checkBordersAndObjects)
        engine::log::error("NewAnimalAI on '" + object().path() +
                           "': no AnimalCheckBordersAndObjects; it stands still");
    if (auto* sprite = get<engine::SpriteView>()) material_ = sprite->ownMaterial();
}

float NewAnimalAI::dt() const {
    return static_cast<float>(world().clock().frameDt());
}

float NewAnimalAI::now() const {
    return static_cast<float>(world().clock().gameTime());
}

// Read from the scale and not from walkDirection, so sight and the back test follow the way the
// sprite is mirrored.
float NewAnimalAI::facing() const {
    return object().localScale().x > 0 ? 1.f : -1.f;
}

void NewAnimalAI::frame() {
    // The material is written only when the flag changes.
    if (hittedTEST != shownHit_ && material_) {
        material_->setFloat("_IsHit", hittedTEST ? 1.f : 0.f);
        shownHit_ = hittedTEST;
    }
    // Comes before the sensor check, so an animal without a sensor can still die.
    if (damage_ && damage_->dead) {
        Death();
        return;
    }
    if (!checkBordersAndObjects) return;
    // The sensor is looked through fresh every frame, before anything decides on what it reports.
    checkBordersAndObjects->CheckRays();
    distanceToPlayer = CheckPlayer();
    if (isAgressive)
        AgressiveBehave();
    else
        CalmBehave();
    DoState();
    // So the frame after a bite decides again at once.
    if (currentState == S::Attack) justAttacked = true;
    // The state's action has already run this frame; what is chosen here takes effect in the next
    // one, and the animation update is skipped.
    if (playerTouching) {
        PlayerTouching();
        return;
    }
    const float vx = body_ ? body_->velocity().x : 0;
    isWalking = vx != 0 && !isAgressive;
    isRunning = vx != 0 && isAgressive;
    animate();
    // A finished turn holds its state until the pause since the turn is over. A turn still pending
    // or forced keeps the state from falling back to patrol.
    if (currentState == S::ChangeDirection && turnDone_ && !forceChangeDir &&
        now() - lastChangeDirectionTime > changeDirectionCooldown)
        currentState = S::Patrol;
    if (engine::Random::global().unitBelowOne() < gruntChance && sound_ && !sound_->isPlaying()) Grunt();
}

// Returns the horizontal distance to the hero. The ray finds him only ahead, but once found he is
// remembered, even behind, until he is too far off sideways or in height. noHeroDistance stands
// for no hero.
float NewAnimalAI::CheckPlayer() {
    const engine::Vec2 p = object().position().xy();
    const engine::Hit seen =
        engine::physics().rayFirst(p, {facing(), 0}, config->CheckPlayerDistance, engine::QueryFilter::of(playerMask));
    if (seen && seen.object) {
        player = seen.object;
        return std::abs(player->position().x - p.x);
    }
    // The remembered hero may be on his way out of the scene, so this is asked before his position
    // is read.
    if (!player || player->pendingDestroy()) {
        player = nullptr;
        return noHeroDistance;
    }
    const engine::Vec2 hero = player->position().xy();
    const float dx = std::abs(hero.x - p.x);
    if (dx <= config->MinPlayerDistanceToForgot && std::abs(hero.y - p.y) <= forgetHeight) return dx;
    player = nullptr;
    return noHeroDistance;
}

void NewAnimalAI::AgressiveBehave() {
    behaveTimer -= dt();
    changeDirectionCooldown -= dt();
    moveSpeed = config->MoveSpeedBackwards;
    // A bite lasts one action: frame sets justAttacked after it, and that lets the next frame
    // choose again without waiting for the timer.
    if (!(behaveTimer <= 0 || (justAttacked && currentState == S::Attack))) return;
    engine::Random& random = engine::Random::global();
    // One draw serves every branch below. With an AttackProbability of 0.7, a draw of 0.5 chases a
    // distant hero and 0.8 stops; in the middle band 0.8 steps back, unless he was last touched
    // from behind, when the state stays as it is.
    const float v = random.unitBelowOne();
    const float chance = config->AttackProbability;
    if (player) {
        const float d = distanceToPlayer;
        if (d >= config->MinPlayerDistance) {
            currentState = v < chance ? S::Chase : S::Stop;
        } else if (d > config->AttackDistance) {
            if (v < chance)
                currentState = S::Chase;
            else if (!playerIsOnBack)
                currentState = S::StepBack;
        } else if (v < chance && currentState != S::Attack) {
            // The test against the current state prevents two bites in a row: straight after one,
            // a hero still within reach makes the animal step back.
            currentState = S::Attack;
            justAttacked = false;
        } else {
            currentState = S::StepBack;
        }
    } else if (v < angryPatrolChance) {
        currentState = S::Patrol;
    } else if (v < angryStopChance) {
        currentState = S::Stop;
    } else if (changeDirectionCooldown <= 0) {
        chooseTurn();
        changeDirectionCooldown = turnCooldown;
    }
    // The choice holds for 3 to 6 seconds unless something resets the timer.
    behaveTimer = random.real(3, 6);
}

void NewAnimalAI::CalmBehave() {
    behaveTimer -= dt();
    changeDirectionCooldown -= dt();
    moveSpeed = config->MoveSpeed;
    if (behaveTimer > 0) return;
    engine::Random& random = engine::Random::global();
    const float v = random.unitBelowOne();
    if (v < calmPatrolChance) {
        currentState = S::Patrol;
    } else if (v < calmStopChance) {
        currentState = S::Stop;
    } else if (changeDirectionCooldown <= 0) {
        chooseTurn();
        changeDirectionCooldown = turnCooldown;
    }
    behaveTimer = random.real(3, 6);
}

// Clearing turnDone_ grants ChangeDirection exactly one turn.
void NewAnimalAI::chooseTurn() {
    currentState = S::ChangeDirection;
    turnDone_ = false;
}

void NewAnimalAI::DoState() {
    switch (currentState) {
    case S::Patrol:
        Patrol();
        break;
    case S::Chase:
        Chase();
        break;
    case S::StepBack:
        StepBack();
        break;
    case S::Stop:
        Stop();
        break;
    case S::ChangeDirection:
        ChangeDirection();
        break;
    case S::Attack:
        Attack();
        break;
    }
}

// --- State actions ------------------------------------------------------------------------------------

void NewAnimalAI::Patrol() {
    AnimalCheckBordersAndObjects& s = *checkBordersAndObjects;
    // Trouble ahead, a ledge or a wall. On the ground the answer depends on what lies behind; in
    // the air only a wall matters, and without one the animal keeps its forward speed.
    if (!s.isGroundOnFront || s.isWall) {
        if (s.isGround) {
            // Once it has walked on over a gap it no longer turns back at ledges.
            if (forceBackBool) s.isGroundOnBack = false;
            if (s.isGroundOnBack) {
                if (s.isWall) {
                    Stop();
                    forceChangeDir = true;
                } else {
                    chooseTurn();
                }
                return;
            }
            // No way back: a wall with ground before it, or a drop the sensor does not report as
            // harmless, means standing still.
            if (s.isGroundOnFront || !s.noHurtOnStep) {
                Stop();
                return;
            }
            // A harmless drop: remember the step and fall through to walk.
            forceBackBool = true;
        } else if (s.isWall) {
            forceChangeDir = true;
            chooseTurn();
            return;
        }
    }
    walk();
}

void NewAnimalAI::walk() {
    setColliderMaterial(noFriction);
    setVelocityX(moveSpeed * walkDirection);
}

void NewAnimalAI::Chase() {
    AnimalCheckBordersAndObjects& s = *checkBordersAndObjects;
    // A chase runs the way the animal faces, not toward the hero's position, and yields to the
    // patrol's rules at ledges and walls.
    if (!s.isGroundOnFront || s.isWall) {
        Patrol();
        return;
    }
    setColliderMaterial(noFriction);
    setVelocityX(walkDirection * config->MoveSpeedBackwards);
    isRunning = true;
}

void NewAnimalAI::StepBack() {
    AnimalCheckBordersAndObjects& s = *checkBordersAndObjects;
    if (s.isBackWall || !player) {
        // Nothing to back away from, or no room: a zero timer makes the next frame decide again.
        behaveTimer = 0;
        return;
    }
    if (!s.isGroundOnBack || s.isWall) {
        Stop();
        return;
    }
    const engine::Vec2 self = object().position().xy();
    const engine::Vec2 away = (self - player->position().xy()).normalised();
    // Moves the position directly instead of the velocity. From x 5 with the hero level at x 3, a
    // speed of 2 and a 0.02 s frame lead to x 5.04.
    const engine::Vec2 to = self + away * (config->MoveSpeedBackwards * dt());
    object().setPosition({to.x, to.y, object().position().z});
    isRunning = true;
}

void NewAnimalAI::Stop() {
    // The vertical speed is kept, so a stop in the air does not halt a fall.
    setVelocityX(0);
    setColliderMaterial(someFriction);
}

void NewAnimalAI::ChangeDirection() {
    // One turn per choice: the state lasts until its pause is over, and the falling cooldown must not make
    // the beast turn again and again while it waits.
    const bool wanted = forceChangeDir || !turnDone_;
    // The force is used up even if the pause refuses the turn now; a turn from chooseTurn stays
    // wanted through turnDone_.
    forceChangeDir = false;
    if (!wanted || now() - lastChangeDirectionTime <= changeDirectionCooldown) return;
    turnDone_ = true;
    walkDirection = -walkDirection;
    lastChangeDirectionTime = now();
    // The sensor turns its own probes (ahead, the wall circles and the trap probe) to the new facing; the
    // shared tuning's two distances turn with every animal that holds it.
    checkBordersAndObjects->WhereIsFacing(walkDirection > 0);
    config->Distance = -config->Distance;
    config->DistanceBackwards = -config->DistanceBackwards;
    // facing reads this scale, so mirroring it also turns the sight ray.
    const engine::Vec3 sc = object().localScale();
    if (sc.x == 1 || sc.x == -1)
        object().setLocalScale({walkDirection, 1, sc.z});
    else if (sc.x == -0.7f)
        object().setLocalScale({0.7f, 0.7f, sc.z});
    else if (sc.x == 0.7f)
        object().setLocalScale({-0.7f, 0.7f, sc.z});
    setColliderMaterial(someFriction);
    setVelocityX(0);
}

void NewAnimalAI::Attack() {
    if (animator_) animator_->setTriggerParam("Attack");
    // Left for animate, which switches hurtP on and clears the flag, so one bite opens the hurting
    // part once.
    isMeleeAttack = true;
    Grunt();
}

void NewAnimalAI::PlayerTouching() {
    engine::Random& random = engine::Random::global();
    if (random.unitBelowOne() < 0.5f) {
        currentState = S::StepBack;
        startRoutine(releaseTouch(random.real(1, 2)));
    } else {
        // Without this the next frame could choose anew before the bite has run.
        justAttacked = false;
        currentState = S::Attack;
        playerTouching = false;
    }
}

// `after` is taken by value because the routine outlives the call that started it.
engine::Routine NewAnimalAI::releaseTouch(float after) {
    co_await engine::waitGame(after);
    playerTouching = false;
}

// --- Presentation -------------------------------------------------------------------------------------

void NewAnimalAI::animate() {
    if (!animator_) return;
    animator_->setBoolParam("Walking", isWalking);
    animator_->setBoolParam("Running", isRunning);
    if (isMeleeAttack) {
        animator_->setTriggerParam("Attack");
        if (hurtP) hurtP->setOwnActive(true);
        isMeleeAttack = false;
    }
    if (isDead) animator_->setTriggerParam("Die");
}

// Bound by name in describe. Apart from Death, this is where hurtP is switched off again after a
// bite.
void NewAnimalAI::RestoreAnims() {
    isWalking = false;
    isRunning = false;
    if (hurtP) hurtP->setOwnActive(false);
}

void NewAnimalAI::Grunt() {
    if (!sound_) return;
    // An empty list must not reach the random index; the source then plays the clip it already
    // holds, as it does for animals that are not boars.
    if (isBoar && !boarSounds.empty()) {
        const auto& clip =
            boarSounds[static_cast<size_t>(engine::Random::global().index(static_cast<int>(boarSounds.size())))];
        if (clip) sound_->clip = clip;
    }
    sound_->play();
}

void NewAnimalAI::setColliderMaterial(const std::shared_ptr<engine::PhysicsMaterial>& m) {
    // The walking and stopping states ask for their material every frame, so an unchanged one is
    // not set again.
    if (collider_ && collider_->material() != m) collider_->setMaterial(m);
}

void NewAnimalAI::setVelocityX(float vx) {
    if (body_) body_->setVelocity({vx, body_->velocity().y});
}

// --- Contacts and death -------------------------------------------------------------------------------

void NewAnimalAI::collisionBegin(const engine::Collision& collision) {
    if (isDead) return;
    engine::Object* other = collision.otherObject;
    // Falls back to the object of the other collider when the contact names no object itself.
    if (!other && collision.other) other = &collision.other->object();
    if (!other || !other->hasTag("PlayerOne")) return;
    const engine::Vec2 toHero = other->position().xy() - object().position().xy();
    // Facing right with the hero 2 to the left gives a dot product of -2, so he is behind. The
    // result stays until the next touch and also steers the aggressive choice.
    playerIsOnBack = engine::Vec2::dot(toHero, {facing(), 0}) < 0;
    bool turn = false;
    if (isAgressive) {
        if (playerIsOnBack)
            turn = true;
        else
            playerTouching = true;
    } else {
        turn = engine::Random::global().unitBelowOne() > calmTouchTurn;
    }
    if (turn) {
        // Both are needed: chooseTurn selects the state, and the force keeps frame from returning
        // to patrol before the turn is made.
        forceChangeDir = true;
        chooseTurn();
    }
}

void NewAnimalAI::Death() {
    isDead = true;
    isWalking = false;
    isRunning = false;
    if (hurtP) hurtP->setOwnActive(false);
    // frame returns right after Death, before its own animate, so the death trigger has to be sent
    // from here.
    animate();
    setEnabled(false);
    if (checkBordersAndObjects) checkBordersAndObjects->setEnabled(false);
    if (auto* align = get<AdjustRotation>()) align->setEnabled(false);
    setColliderMaterial(someFriction);
}

} // namespace game
