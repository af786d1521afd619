#pragma once
// The shooter's close-combat form: fights the hero like the melee goblin (its sight looks ahead only), can
// still shoot from the long band, and once he is farther than its chase band hands back to the shooter
// it came from, at its own place and facing.
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/standalone/fighter_ai.hpp"

namespace game {

class ArchersMeleeAI : public FighterAI {
public:
    static void describe(engine::TypeBuilder<ArchersMeleeAI>& t);

    engine::Ref<engine::Object> playerDist;
    float distanceToPlayerArch = 0;
    bool isShooting = false;
    engine::TemplateRef arrow;
    engine::TemplateRef spear;
    bool isArrow = false;
    engine::TemplateRef throwableObject;
    float launchForce = 0;
    bool hasShot = false;
    engine::Ref<engine::Object> lastShooter;

    void begin() override;
    void frame() override;

    void ChangeDirection();
    void FacingDirection(float dir);
    void CheckBordersAndObjects();
    void CheckPlayer();
    void Patrol();
    void StepBack();
    void Chase();
    void Stop();
    void MeleeAttack();
    void RebootBehaveBools();
    void LongDistancePlayer(int choosen);
    void CheckMoving();
    void CheckAnimations();
    void Death();
    void returnToShooter();
    void Shoot();
    void DelayShootForAnim();
    void SetThrowable();

protected:
    void decide() override;
    void act() override;
    // Its turns always stop it first.
    void turnRequest() override {
        Stop();
        ChangeDirection();
    }
    void patrolStep() override { Patrol(); }
    void standStill() override { Stop(); }
};

} // namespace game
