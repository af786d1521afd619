#pragma once
// The walkers that fight the hero up close (the melee goblin, the shooter's close-combat form and the old
// rider): they look for him along rays, and while they see him draw an action on a timer from the
// distance band he stands in. Each class gives its bands, its turn and its actions.
#include "engine/core/ref.hpp"
#include "game/enemies/standalone/walker_ai.hpp"

namespace game {

class FighterAI : public WalkerAI {
public:
    template <class T> static void describeFighter(engine::TypeBuilder<T>& t) {
        describeWalker(t);
        t.field("moveSpeedBackwards", &T::moveSpeedBackwards)
            .field("checkPlayerDistance", &T::checkPlayerDistance)
            .field("playerMask", &T::playerMask)
            .field("player", &T::player)
            .field("distanceToPlayer", &T::distanceToPlayer)
            .field("TimerDoingSomething", &T::TimerDoingSomething)
            .field("TimeToDoNextThing", &T::TimeToDoNextThing)
            .field("firstSight", &T::firstSight)
            .field("issteppingBack", &T::issteppingBack)
            .field("isMeleeAttack", &T::isMeleeAttack)
            .field("isChaseing", &T::isChaseing)
            .field("isStopping", &T::isStopping)
            .field("isRunning", &T::isRunning);
        t.method("RestoreAnims", &T::RestoreAnims);
    }

    float checkPlayerDistance = 0;
    float checkPlayerDistanceChaseing = 0;
    engine::LayerMask playerMask{};
    engine::Ref<engine::Object> player;
    bool playerChasedBool = false;
    float distanceToPlayer = 0;
    float distanceToAttack = 0;
    float distanceToChase = 0;
    float TimerDoingSomething = 0;
    float TimeToDoNextThing = 0;
    bool firstSight = true;
    bool issteppingBack = false;
    bool isMeleeAttack = false;
    bool isChaseing = false;
    bool isStopping = false;

    void CheckPlayerChaseing();

protected:
    // Forward sight ray: `player` is what it hits. With `lookBehind` a hit behind turns the enemy.
    void sight(bool lookBehind);
    // Distance to the sighted hero, decision when due, then the actions in their order.
    void fight();
    void clearActions();
    // Close to the hero: step back, stop or strike, with the time to the next decision.
    void ShortDistancePlayer(int choosen);
    // The decision: flags and the time to the next one, from the band the hero stands in.
    virtual void decide() = 0;
    virtual void act() = 0;
    virtual void turnRequest() = 0;
    virtual void patrolStep() = 0;

    // Backs away from the hero unless there is no ground behind or a wall ahead.
    void stepBack(float press, bool running);
    // Closes in on the sighted hero at the backward speed and faces him; `reachRay` stops it at arm's
    // length.
    void closeIn(bool reachRay, bool running);
    void faceAway(float dir);
    // The shared patrol: walk on free ground, turn at an edge or wall with ground behind, step down onto
    // safe ground ahead, else stand.
    void patrolOver(float press);
    virtual void standStill();
    ProbeRules rules;
};

} // namespace game
