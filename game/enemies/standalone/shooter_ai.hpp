#pragma once
// The ranged goblin: patrols on a rhythm, and when it faces the hero inside its shooting band with a clear
// line to him throws an arrow or a spear every 4 to 7 s; a missed shot sends it to a new spot. When the
// hero comes too near it gives way to its close-combat form, which hands back to it once he is far again.
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/standalone/walker_ai.hpp"

namespace game {

class ShooterAI : public WalkerAI {
public:
    static void describe(engine::TypeBuilder<ShooterAI>& t);

    engine::Ref<engine::Object> player;
    float distanceToPlayer = 0;
    float distanceToRun = 0;
    float distanceToAttack = 0;
    engine::LayerMask canSeeLayers{};
    bool inSight = false;
    engine::Vec3 targetPos{};
    float waitingToSeePlayer = 0;
    float waitingToSeePlayerTimer = 0;
    engine::TemplateRef arrow;
    engine::TemplateRef spear;
    bool isArrow = false;
    engine::TemplateRef throwableObject;
    float launchForce = 0;
    bool hasShot = false;
    float shotTimer = 0;
    float timeBetweenShots = 0;
    bool isPatrolling = false;
    float patrolTime = 0;
    bool shootFailed = false;
    bool adjustingShootingPos = false;
    float timerStopAdjustingPos = 0;
    float randomMovement = 0;
    engine::TemplateRef archerMelee;

    void begin() override;
    void frame() override;

    void ShootingBehave();
    bool FaceingPlayer() const;
    bool CanSeePlayer();
    void Shoot();
    void DelayShootForAnim();
    void InstanciateArcherMElee();
    void AdjustingShootingPos();
    void StopAdjustingPos();
    void ChooseMovement();
    void SetThrowable();
    void Patrol();
    void Stop();
    void ChangeDirection();
    void FacingDirection(float dir);
    void CheckBordersAndObjects();
    void CheckMoving();
    void CheckAnimations();
    void Death();

    // Throws `throwable` from the enemy's position along its facing, a little upwards; an archer's arrow
    // is marked as such.
    static void throwFrom(engine::Component& thrower, const engine::TemplateRef& throwable, float launchForce);
};

} // namespace game
