#pragma once
// The hero's current body: everything that happens at his skin. It judges every harmful contact (shield,
// sword parry, front and back, god mode, instant death), blinks after a hit, loses helmet and armour,
// rides platforms and moving ground, takes ropes, ladders and the exit, stomps enemy heads, probes for
// obstacles, ladders and platforms for the controller, and re-equips what the hero carries when a new
// body appears. The persistent controller moves whichever body exists.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class CapsuleCollider;
class Collider;
class Material;
class Sprite;
class SpriteView;
struct Collision;
} // namespace engine

namespace game {

class GameManager;
class GlobalVarsInGame;
class PlayersController;
class ShieldColliderActivator;
class SoundManager;
class WeaponController;

class PlayerOneScript : public engine::Component {
public:
    using SpriteRef = engine::Ref<engine::SpriteView>;

    static void describe(engine::TypeBuilder<PlayerOneScript>& t);

    // --- Fields, in the authors' order; the scene data sets the tuning values of the templates ---
    bool PlayerOneNaked = false;
    int playerHealth = 0;
    float spriteBlinkingTimer = 0;
    float spriteBlinkingMiniDuration = 0.1f;
    float spriteBlinkingTotalTimer = 0;
    float spriteBlinkingTotalDuration = 0;
    float spriteBlinkingTotalDurationNormal = 1;
    float spriteBlinkingTotalDurationOnTrolley = 0.4f;
    bool startBlinking = false;
    engine::Ref<engine::Object> grabbingArm;
    engine::Ref<engine::Object> arrowInAnimation;
    engine::Ref<engine::Object> plungerInAnimation;
    bool entered = false;
    engine::Ref<PlayersController> playersController;
    bool attacking = false;
    engine::Ref<GameManager> gM;
    engine::Ref<GlobalVarsInGame> globalVars;
    float attackDamage = 0;
    engine::Ref<engine::Object> strump;
    bool canReciveDamage = true;
    engine::TemplateRef helmet;
    engine::Ref<engine::Object> wearingHelmet;
    bool isWearingHelmet = true;
    std::vector<engine::TemplateRef> brokeArmour;
    engine::Ref<WeaponController> wPController;
    engine::TemplateRef arrow;
    engine::TemplateRef plungeLeft;
    engine::TemplateRef plungeRight;
    engine::TemplateRef HammerToThrow;
    std::shared_ptr<engine::Sprite> nakedHammerinHand;
    float launchForce = 0;
    float adjustX = 0;
    float adjustY = 0;
    bool isElectrified = false;
    bool wasElectrified = false;
    std::shared_ptr<engine::Material> electrifiedMaterial;
    std::shared_ptr<engine::Material> defaultMaterial;
    std::vector<SpriteRef> characterSpriteRenderers;
    std::vector<SpriteRef> additionalBlinking;
    std::vector<SpriteRef> spritesThatHasToBlinkList;
    engine::Ref<engine::Object> detectPoint;
    float detectLadderRange = 0;
    engine::LayerMask maskLadder;
    engine::TemplateRef epStatue;
    engine::LayerMask obstacleLayerMask;
    engine::Ref<engine::Collider> detectLadder;
    engine::SceneInfo scene;
    engine::Ref<SoundManager> soundManager;
    bool isAttackedFromFront = false;
    bool isAttackedFromBack = false;
    bool enemyIsInFront = false;
    engine::Ref<ShieldColliderActivator> shieldColliderActivator;
    bool isOnPlatform = false;
    engine::Ref<engine::Body> rB;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;

    // --- Hooks ---
    void wake() override;
    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    // --- Harm ---
    void CheckHurtControl(engine::Object& _gameObject);
    void HurtInTrolley(engine::Object& hurting);
    void HurtControl(engine::Object& hurtingGM);
    void CheckAttackerPosition(const engine::Object& attacker);
    void CheckIfEnemyIsInFront(const engine::Object& target);
    void SetElectrified(bool set);
    bool GetElectrified() const { return isElectrified; }

    // --- Blink ---
    void SpriteBlinkingEffect();
    void CheckCurrentActiveSprites();
    void CheckBlinkingTimeOnTrolley();
    void AddSpriteRenderer(engine::SpriteView& renderer);
    void BlinkingStart();

    // --- Helmet and armour ---
    void WearHelmet();
    void LoseHelmet();
    void LoseArmour();

    // --- Probes ---
    bool IsObstacleInFront();
    bool IsPlayerStandingOnPlatform();
    bool IsPlayerStandingOnMovingGround();

    // --- Contacts that carry, attach and lead out ---
    void AttachToRope(const engine::Collision& col);

    // --- Attacks: the launch side of shots, throws and the statue (player_one_script_attacks.cpp) ---
    void AttackingBowShot(bool facingRight);
    void ThrowByArrow(const engine::TemplateRef& _objectToThrow);
    void AttackingWithHammer(bool facingRight);
    void ThrowHammer();
    void DropEpStatue();

    // --- Start-up ---
    void GetPlayersController();
    engine::Routine DelayedEquipCurrentWeapon();
    void EquipCurrentWeapon();
    void CheckeverlastingWeapons();
    void DelayedNonTrigger();
    void DelayedPlayerSwimming();

private:
    // The start steps of the armourless body and of the armoured one.
    void startNaked();
    void startArmoured();
    // Shows or hides one blinking renderer; the worn-helmet sprite stays hidden once the helmet is gone.
    void showBlinking(engine::SpriteView& r);
    // After the side is judged: whether the blow gets past the sword and the shield.
    bool hitLands(bool noEffect) const;
    // The parts of the collision-stay rule that carry the body: platforms, moving ground, or nothing.
    void carryOrRelease(engine::Object& other);
    void setParent(engine::Object* parent);
    bool facingRight() const;

    // The blink list is made at start; a blink asked for before that only warns.
    bool blinkListMade_ = false;
};

} // namespace game
