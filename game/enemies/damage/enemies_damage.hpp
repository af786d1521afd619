#pragma once
// An enemy's health and the one entry point of every hit on it: the hero's sword and stomps, blasts, the
// ridden trolley, water and harmful objects all end in TakeDamage. A hit passes the attacker filter, the
// 0.5 s cool-down, the shields and the skeleton rules before it costs health; at zero the enemy scores,
// counts as killed once, and dies as a corpse on "Remains" or, blown up, in pieces. The scene manager
// counts these components as the map's enemies.
//
// Contract for the enemy families built on it:
// - callers that must not hit a corpse test `dead` first; TakeDamage books a hit on a corpse (flash,
//   blood, health) but never kills it a second time, so the kill counter and the score count each
//   enemy once;
// - the enemy's own parts are found by type at begin (`GoblinsMelee`, `SkeletonMelee`,
//   `SkeletonRiseAndDead`, `GoblinsArcher`, `Slime`, `DummySekeletonAI`, `AnimalsAITree`) and by name
//   below it ("HurtP", "HurtWeapon", "Legs", "Shield", "Head"); the standalone enemies call SetMaxHealth
//   at their start;
// - the death switches off what the Part lists for each kind; anything else an enemy must stop at death
//   reads `dead`.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/material.hpp"

namespace engine {
class Collider;
class Light;
class Object;
class SoundSource;
class SpriteView;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class AnimalsAITree;
class BatAI;
class BeeAI;
class DummySekeletonAI;
class GlobalVarsInGame;
class GoblinsArcher;
class GoblinsMelee;
class PlayersController;
class SkeletonMelee;
class SkeletonRiseAndDead;
class Slime;

class EnemiesDamage : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemiesDamage>& t);

    engine::TemplateRef gold;
    engine::Ref<engine::StateAnimator> animator;
    float currentHealth = 0;
    bool hitPauseBool = false;
    engine::TemplateRef BloodEffect;
    engine::TemplateRef BloodEffectExplosion;
    bool newSpawn = false;
    bool dead = false;
    bool AttackFromBehind = false;
    engine::Ref<PlayersController> pCont;
    engine::Ref<AnimalsAITree> animalAI;
    engine::Ref<GoblinsMelee> _goblinsMelee;
    engine::Ref<Slime> _slime;
    engine::Ref<GoblinsArcher> _goblinsArcher;
    engine::Ref<DummySekeletonAI> _dumbSkeletonAI;
    engine::Ref<SkeletonRiseAndDead> _SkeletonRiseAndDead;
    engine::Ref<SkeletonMelee> _skeletonMelee;
    engine::Ref<BatAI> batAI;
    engine::Ref<BeeAI> beeAI;
    bool isShielded = false;
    bool isbomb = false;
    int multiNum = 0;
    engine::TemplateRef DismemberSoundGO;
    engine::Ref<GlobalVarsInGame> gBVars;
    engine::TemplateRef boar;
    engine::TemplateRef goblinHalbered;
    bool instanciatedByBoarDeath = false;
    std::shared_ptr<engine::Material> hitmaterial;
    std::shared_ptr<engine::Material> defaultMaterial;
    engine::Ref<engine::SpriteView> _renderer;
    bool onlyRecieveDamageFromPlayer = false;
    float coolDownTimer = 0;
    bool coolDown = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> deadSound1;
    std::shared_ptr<engine::Clip> deadSound2;
    std::vector<std::shared_ptr<engine::Clip>> damageSounds;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void triggerStay(engine::Collider& other) override;

    // One hit; `whoMakeTheDamage` is none for blasts, the trolley and water.
    void TakeDamage(engine::Object* whoMakeTheDamage, float damage, bool bombed, bool water);
    void SetMaxHealth(int maxH) { currentHealth = static_cast<float>(maxH); }
    bool GetHitPauseBool() const { return hitPauseBool; }
    void SetHitPauseBool(bool currentHitPause) { hitPauseBool = currentHitPause; }
    // Damage from a harmful object (tag "Hurt") touching the enemy.
    void EnemiesAlsoSuffer(engine::Object& collision);
    bool DetectIfAttakerIsBehind(const engine::Object& _attacker) const;
    void CreateCoin();
    void UnHit();
    void NotSoNew() { newSpawn = false; }
    void PlayDeadSound();
    void playDamageSound();
    static bool ParameterExists(const engine::StateAnimator& animator, std::string_view parameterName);
    void DisableAudioSource();

private:
    void GoblinsMeleeDeath();
    void Die();
    // The death steps by kind, after the common ones.
    void switchOffKind();
    // The object of the first live 2D light at or below the enemy, or none.
    engine::Object* lightObject() const;
    void deactivateLight();
    // Which side of the shielded skeleton the hit came from; remembered for hits without an attacker.
    bool hitFromBehind(engine::Object* attacker);
    void spawnAtEnemy(const engine::TemplateRef& t) const;
};

} // namespace game
