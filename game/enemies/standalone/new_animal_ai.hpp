#pragma once
// A beast on the shared animal tuning and the animal sensor: it holds one of six states and picks the next
// every 3 to 6 s by the hero's distance and the tuning's chances (at once after a bite, or when it cannot
// back away). Calm, it wanders, pauses and turns; angry, it chases, backs off and bites, and a hero who
// touches it from the front is bitten or left, one from behind makes it turn. It stops or turns where its
// ground ends or a wall rises ahead. Health and death come from the EnemiesDamage beside it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/enemies/sensors/animal_ai_config.hpp"

namespace engine {
class Body;
class Collider;
class Material;
class PhysicsMaterial;
class SoundSource;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class AnimalCheckBordersAndObjects;
class EnemiesDamage;

class NewAnimalAI : public engine::Component {
public:
    enum class AIState { Patrol, Chase, StepBack, Stop, ChangeDirection, Attack };
    friend std::vector<std::string> enumNames(AIState) {
        return {"Patrol", "Chase", "StepBack", "Stop", "ChangeDirection", "Attack"};
    }

    static void describe(engine::TypeBuilder<NewAnimalAI>& t);

    // Seconds a chosen turn keeps the beast from choosing another.
    static constexpr float turnCooldown = 4;
    // The calm roll: patrol below the first, rest below the second, else turn.
    static constexpr float calmPatrolChance = 0.33f;
    static constexpr float calmStopChance = 0.66f;
    // The angry roll without a hero in mind.
    static constexpr float angryPatrolChance = 0.33f;
    static constexpr float angryStopChance = 0.55f;
    // A calm beast touched by the hero turns when the roll is above this.
    static constexpr float calmTouchTurn = 0.73f;
    // Chance per frame of a grunt while the voice is idle.
    static constexpr float gruntChance = 0.02f;
    // A remembered hero more than this above or below is forgotten.
    static constexpr float forgetHeight = 1;
    // The distance reported with no hero in mind.
    static constexpr float noHeroDistance = 100;

    // --- Scene data ---
    std::shared_ptr<AnimalAIConfig> config;
    bool isAgressive = false;
    engine::Ref<engine::Object> hurtP;
    std::shared_ptr<engine::PhysicsMaterial> someFriction;
    std::shared_ptr<engine::PhysicsMaterial> noFriction;
    bool isBoar = false;
    std::vector<std::shared_ptr<engine::Clip>> boarSounds;
    bool hittedTEST = false;
    float walkDirection = 1;
    float behaveTimer = 0;

    // --- Run-time state ---
    engine::Ref<AnimalCheckBordersAndObjects> checkBordersAndObjects;
    AIState currentState = AIState::Patrol;
    float changeDirectionCooldown = 0;
    float lastChangeDirectionTime = 0;
    bool forceChangeDir = false;
    bool justAttacked = true;
    engine::LayerMask playerMask;
    engine::Ref<engine::Object> player;
    float distanceToPlayer = noHeroDistance;
    float moveSpeed = 0;
    bool playerTouching = false;
    bool playerIsOnBack = false;
    // Set once it walks on toward safe ground; nothing clears it.
    bool forceBackBool = false;
    bool isWalking = false;
    bool isRunning = false;
    bool isMeleeAttack = false;
    bool isDead = false;

    void wake() override;
    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void SetAgressiveness(bool _isAgressive) { isAgressive = _isAgressive; }
    void RestoreAnims();
    void RebootBehaveBools() { isMeleeAttack = false; }

    // The sight line along the facing, and the memory of a hero out of it.
    float CheckPlayer();
    void AgressiveBehave();
    void CalmBehave();
    void DoState();
    void Patrol();
    void Chase();
    void StepBack();
    void Stop();
    void ChangeDirection();
    void Attack();
    void PlayerTouching();
    void Grunt();
    void Death();

private:
    float dt() const;
    float now() const;
    float facing() const;
    void walk();
    // Enters ChangeDirection for one turn.
    void chooseTurn();
    void setColliderMaterial(const std::shared_ptr<engine::PhysicsMaterial>& m);
    void setVelocityX(float vx);
    void animate();
    engine::Routine releaseTouch(float after);

    engine::Ref<engine::Body> body_;
    engine::Ref<engine::Collider> collider_;
    engine::Ref<engine::StateAnimator> animator_;
    engine::Ref<engine::SoundSource> sound_;
    engine::Ref<EnemiesDamage> damage_;
    std::shared_ptr<engine::Material> material_;
    bool shownHit_ = false;
    bool turnDone_ = false;
};

} // namespace game
