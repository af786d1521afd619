#pragma once
// The older boar rider: the melee goblin's patrol and fight with fixed bands (it chases or stops the hero
// between 1 and 5 units, steps back or strikes nearer), no sounds, and the same split into a goblin on
// foot and an aggressive boar when it dies.
#include "engine/data/template_ref.hpp"
#include "game/enemies/standalone/fighter_ai.hpp"

namespace game {

class RiderAI : public FighterAI {
public:
    static void describe(engine::TypeBuilder<RiderAI>& t);

    // Its front and back probe results keep their own names in the data: `preventFallingBool` is
    // isGonnaFall, `fallingBackwardsBool` is isGonnaFallFromBack.
    bool isRider = false;
    engine::TemplateRef boar;
    engine::TemplateRef goblinHalbered;
    bool instanciatedByBoarDeath = false;

    void begin() override;
    void frame() override;

    void ChangeDirection();
    void CheckBordersAndObjects();
    void CheckPlayer();
    void Patrol();
    void StepBack();
    void Chase();
    void Stop();
    void MeleeAttack();
    void RebootBehaveBools();
    void LongDistancePlayer(int choosen);
    void ShortDistancePlayer(int choosen);
    void CheckAnimations();
    void Death();
    void InstanciatedByBoarDeath();
    void StopBoarInstance();

protected:
    void decide() override;
    void act() override;
    void turnRequest() override { ChangeDirection(); }
    void patrolStep() override { Patrol(); }
    void standStill() override { Stop(); }
};

} // namespace game
