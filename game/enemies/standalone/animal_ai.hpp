#pragma once
// A beast with its own probes and timers instead of a tree. Calm, it wanders and pauses by turns (3 s of
// patrol or 2 s of rest, a grunt at each choice). Angry and with the hero in its sight line, it works by
// distance bands on short timers: far off (7 to 10) it rushes or waits, close (under 6.2) it backs away,
// waits or bites. It turns at ledges with ground behind, walks on over a gap toward safe ground, and
// treats fences as walls only while calm. Health and death come from the EnemiesDamage beside it.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class PhysicsMaterial;
class SoundSource;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class EnemiesDamage;

class AnimalAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AnimalAI>& t);

    // Band limits of the angry loop (horizontal distance to the hero) and the lengths of its actions.
    static constexpr float farBandLow = 7;
    static constexpr float farBandHigh = 10;
    static constexpr float nearBand = 6.2f;
    static constexpr float chaseTime = 0.5f;
    static constexpr float farStopTime = 0.2f;
    static constexpr float stepBackTime = 0.5f;
    static constexpr float nearStopTime = 0.1f;
    static constexpr float biteTime = 0.2f;
    // The calm loop's two actions.
    static constexpr float patrolTime = 3;
    static constexpr float restTime = 2;
    // Kept pressing down while walking, so a beast over a dip follows the ground.
    static constexpr float walkDownPush = 0.1f;
    // How far below its position the wall circle sits.
    static constexpr float wallCircleDrop = 0.1f;

    // --- Tuning (scene data) ---
    float moveSpeed = 0;
    float moveSpeedBackwards = 0;
    float walkDirection = 1;
    // Signed offsets: each turn changes their sign.
    float distance = 0;
    float distanceBackwards = 0;
    float distanceUpwards = 0;
    float distanceNextStep = 0;
    float distanceNextUpwards = 0;
    float hitWallD = 0;
    float radiusWallChecker = 0;
    engine::LayerMask groundMask;
    engine::LayerMask StuckMask;
    float checkPlayerDistance = 0;
    engine::LayerMask playerMask;
    int MaxHealth = 0;
    bool isAgressive = false;
    // The boar a fallen rider leaves behind (set by the rider when it makes one).
    bool isGoblinBoar = false;
    bool isBoar = false;
    std::vector<std::shared_ptr<engine::Clip>> boarSounds;
    std::shared_ptr<engine::Clip> boarDie;
    std::shared_ptr<engine::PhysicsMaterial> frictionWhenDead;

    // --- Probe results of the last look ---
    bool preventFallingBool = false;   // no ground ahead
    bool fallingBackwardsBool = false; // no ground behind
    bool isFallingBool = false;        // no ground below
    bool hitWallBool = false;          // a wall ahead
    bool noHurtOnStep = false;         // safe ground one step further ahead
    // Latched while it walks on over a gap toward safe ground.
    bool forceBackBool = false;

    // --- Run-time state ---
    engine::Ref<engine::Object> player;
    float distanceToPlayer = 0;
    float TimerDoingSomething = 0;
    float TimeToDoNextThing = 0;
    bool isPatrolling = false;
    bool isStopping = false;
    bool isChaseing = false;
    bool issteppingBack = false;
    bool isMeleeAttack = false;
    bool isWalking = false;
    bool isRunning = false;
    bool firstSight = true;
    bool firstTime = true;
    bool notDoneYet = true;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void RestoreAnims();
    void RebootBehaveBools();

    // The actions the two loops run; each looks at the ground first (but the bite).
    void Patrol();
    void Chase();
    void Stop();
    void StepBack();
    void Bite();
    void Turn();
    void Probes();
    void Grunt();
    void Death();

private:
    // The angry loop's choice by distance band; the calm loop's patrol-or-rest.
    void decideAngry();
    void decideCalm();
    void walk();
    void look();
    void showAnimation();
    float facing() const;

    engine::Ref<engine::Body> body_;
    engine::Ref<engine::StateAnimator> animator_;
    engine::Ref<engine::SoundSource> sound_;
    engine::Ref<EnemiesDamage> damage_;
};

} // namespace game
