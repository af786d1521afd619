#pragma once
// The final boss: a large skeleton that patrols, walks or dashes at the hero, strikes at close range and
// now and then slams the ground (the hero drops off ladders, the ceiling rocks fall). Only heavy objects
// tagged "HurtBoss" count as hits; the third counted hit kills it. The map-9 director enables it, reads
// its hit count and death, and reboots it after the hero's death.
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/material.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class Object;
class ShakeEmitter;
class SoundSource;
class SpriteView;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class Map09Manager;
class PlayersController;

class FinalBossBehavior : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FinalBossBehavior>& t);

    // Tuning and scene data.
    std::vector<engine::Ref<engine::Object>> waypoints;
    int target = 0;
    float attack2Range = 1.96f;
    float dashSpeed = 5;
    float moveSpeed = 2;
    float stunDuration = 2;
    int maxHitsToDie = 3;
    float canHurtMaxTime = 2;
    engine::TemplateRef attack1Explosion;
    engine::Ref<engine::Object> sparksPosition;
    std::shared_ptr<engine::Material> hitmaterial;
    std::vector<engine::Ref<engine::Object>> BossRocks;
    std::shared_ptr<engine::Clip> bossAttack1;
    std::shared_ptr<engine::Clip> bossAttack2;
    std::shared_ptr<engine::Clip> bossHit;
    std::shared_ptr<engine::Clip> bossDie;
    std::shared_ptr<engine::Clip> bossDash;

    // Run-time state.
    int hitCount = 0;
    bool isDead = false;
    bool isStunned = false;
    bool isFacingRight = true;
    bool isActing = false;
    double lastAttack1Time = -std::numeric_limits<double>::infinity();
    bool playerOutOfReach = false;
    float distanceToPlayer = 0;
    bool isDashing = false;
    bool canHurt = true;
    float canHurtTimer = 0;
    float dashSoundTimer = 5;

    engine::Ref<engine::StateAnimator> anim;
    engine::Ref<engine::SpriteView> spriteRenderer;
    std::shared_ptr<engine::Material> defaultMaterial;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<engine::ShakeEmitter> impulseSource;
    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;
    engine::Ref<Map09Manager> map09Manager;

    void wake() override;
    void onEnable() override;
    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void RebootBoss();
    void InstantiateSparks();
    void ApplyStun();
    void ApplyBlinking(float blinkDuration, int blinkCount);
    void CheckIfDashing();
    void UnHit();
    void ExecuteAttack1();
    void ExecuteAttack2Immediately();
    void Idle();
    void ThrowRocks();
    void Die();

private:
    void findPlayer();
    void move();
    void walkToWaypoints(float direction);
    void turnTowards(float targetX);
    void setHorizontalVelocity(float vx);
    void stopMoving();
    void setRunDash(bool run, bool dash);
    void playIfIdle(const std::shared_ptr<engine::Clip>& clip);
    void playCutting(const std::shared_ptr<engine::Clip>& clip);
    void countHit();
    engine::Routine ActionRoutine(bool attack1);
    engine::Routine Attack2Routine();
    engine::Routine StunRoutine();
    engine::Routine BlinkRoutine(float duration, int count);

    std::vector<engine::RoutineHandle> actions_;
    bool blinking_ = false;
};

} // namespace game
