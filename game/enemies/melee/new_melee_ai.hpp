#pragma once
// The standalone melee goblin or skeleton: patrols its ground, and while it sees the hero chases, stops,
// steps back or strikes by distance band on a timer. Three variants: the shield bearer (the hero's strike
// rings off its shield while it faces him), the axe goblin (leaps at him) and the boar rider (dies into a
// goblin on foot and a boar). An enemy that keeps turning within a second leaps instead: it is trapped.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"
#include "game/enemies/standalone/fighter_ai.hpp"

namespace game {

class JumperStrumper;
class SkeletonShield;

class NewMeleeAI : public FighterAI {
public:
    static void describe(engine::TypeBuilder<NewMeleeAI>& t);

    float checkTrapedTimer = 1;
    int countChanges = 0;
    float timeSinceLastCall = 0;
    bool GoblinAxeJumpAttackBool = false;

    bool isShield = false;
    // The shield faces the hero: a sword strike only rings on it.
    bool isShielding = false;
    engine::Ref<SkeletonShield> skeletonShield;
    engine::Ref<engine::Object> playerForShieldCheck;
    bool isAxe = false;
    bool isRider = false;
    engine::TemplateRef goblinHalbered;
    engine::TemplateRef boar;
    engine::Ref<engine::Object> riderAttack;
    engine::Ref<JumperStrumper> raiderJStrumper;
    bool instanciatedByBoarDeath = false;

    std::vector<std::shared_ptr<engine::Clip>> hitMiss;
    std::vector<std::shared_ptr<engine::Clip>> boarSounds;
    std::shared_ptr<engine::Clip> shieldHitting;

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
    void SkeletonShieldAttacks(int attack);
    void GoblinAxeJumpAttack();
    engine::Routine StopJumpAttack();
    void Jump();
    void RebootBehaveBools();
    void LongDistancePlayer(int choosen);
    void CheckMoving();
    void CheckAnimations();
    void PlaySoundHitMiss();
    void PlaySoundRider();
    void Death();
    void InstanciatedByBoarDeath();
    void StopBoarInstance();

protected:
    void decide() override;
    void act() override;
    void turnRequest() override { ChangeDirection(); }
    void patrolStep() override { Patrol(); }
    void standStill() override { Stop(); }

private:
    // Takeoff impulse of both leaps, times the facing on x.
    bool leapBlocked();
};

} // namespace game
