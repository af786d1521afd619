#pragma once
// The hero's controller: one component that survives scene loads, binds again to each scene's managers
// and to whichever hero body exists, reads the player's input and drives that body every physics step.
// One class over several sources by concern: the core and the step (players_controller.cpp), input
// (players_controller_input.cpp), ground movement (players_controller_movement.cpp), jumps
// (players_controller_jumps.cpp), attacks, shield and bombs (players_controller_attacks.cpp), death and the
// level exit (players_controller_death.cpp), the item in hand (players_controller_inventory.cpp), ledges,
// ladders and ropes (players_controller_climb.cpp), the trolley and swimming with the glider. The abilities
// still to come (push and grab, the item menus, pause input) are declared here and do nothing yet.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/hit.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller_serialize_fields.hpp"

namespace engine {
struct ActionEvent;
class AnimController;
class Body;
class CapsuleCollider;
class Collider;
class Hinge;
class InputAction;
class Object;
class PlayerControls;
class ShakeEmitter;
class StateAnimator;
} // namespace engine

namespace game {

class CameraScript;
class FloatingJoyStick;
class GameManager;
class GlobalVarsInGame;
class PlayerOneScript;
class ShieldColliderActivator;
class SoundManager;
class WeaponController;

class PlayersController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayersController>& t);

    // The single live controller; empty until the first controller starts.
    static inline engine::Ref<PlayersController> inst;

    // --- Bindings to the scene, refreshed on every scene load ---
    engine::SceneInfo scene;
    engine::Ref<CameraScript> cameraScript;
    engine::Ref<GlobalVarsInGame> globalvars;
    engine::Ref<GameManager> gM;
    engine::Ref<WeaponController> wP;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::ShakeEmitter> ImpulseSource;

    // --- Bindings to the current hero body, refreshed whenever the body is gone ---
    engine::Ref<engine::Object> playerOne;
    engine::Ref<PlayerOneScript> pOneScript;
    engine::Ref<engine::Body> rB;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::CapsuleCollider> cc;
    float ccXOriginalSize = 0;
    engine::Ref<engine::Hinge> hj;
    float startingGravity = 1;
    engine::Ref<engine::Object> groundCheck;
    engine::Ref<engine::Object> attackPoint;
    engine::Ref<engine::Object> waterHeadCheck;
    engine::Ref<ShieldColliderActivator> shieldColliderActivator;
    engine::Ref<FloatingJoyStick> fJoystick;

    // --- Attack contact filter ---
    engine::QueryFilter contactFilter;
    engine::LayerMask AllMask;

    // --- Tuning of the class itself (scene-set ones listed in describe) ---
    std::string missSound = "hitMiss";
    float attackRange = 0.5f;
    // What a strike finds; its length (scene data gives it as that many empty slots) caps the hits.
    std::vector<engine::Ref<engine::Collider>> hitBuffer = std::vector<engine::Ref<engine::Collider>>(10);
    float attackRate = 2.5f;
    int playerLayer = 10;
    int ropeLayer = 21;
    float pushRopeForce = 20;
    float timeBetweenSteps = 0.1f;
    float _jumpGliderCooldownTime = 1;
    float holdThreshold = 0.3f;
    static constexpr float stuckThreshold = 0.00001f;
    static constexpr float stuckTime = 1;

    // --- Copied from the scene's PlayersControllerSerializeFields on every load ---
    PLAYERS_CONTROLLER_SCENE_FIELDS(PLAYERS_CONTROLLER_DECLARE_FIELD)

    // --- Input state ---
    engine::Ref<engine::PlayerControls> playerInput;
    bool playerInputEnabled = false;
    engine::Vec2 inputVector;
    float jumpReadVal = 0;
    float xInput = 0;
    float yInput = 0;
    float accelerationRate = 5;
    bool facingRight = false;
    bool isrunning = false;
    bool runningSoundOnce = false;
    float movementSpeed = 0;
    float walkSpeed = 0;
    float runningSpeed = 0;
    float grabbingSpeed = 0;

    // --- Ground movement, slopes, teetering, looking, freezing ---
    float groundCheckRadius = 0;
    float originalCheckRadius = 0;
    engine::LayerMask whatIsGround;
    engine::LayerMask whatIsSlope;
    float slopeCheckDistance = 0;
    float maxSlopeAngleVert = 0;
    engine::Vec2 boxColliderSize;
    bool isGrounded = false;
    bool isOnSlope = false;
    bool canWalkOnSlope = false;
    float slopeDownAngle = 0;
    float lastSlopeAngle = 0;
    engine::Vec2 slopeNormalPerp;
    bool justLanded = false;
    bool obstacleInFront = false;
    bool canGrab = false;
    engine::Ref<engine::Object> attachedTo;
    float lastVelocityY = 0;
    float stuckCheckTimer = 0;
    bool isStuck = false;
    bool isFalling = false;
    bool duck = false;
    bool lookingUp = false;
    bool lookingDown = false;
    float timePressingDirection = 0;
    bool centerCamera = false;
    bool lookedAround = false;
    bool moved = false;
    bool movedByArrow = false;
    engine::Vec2 newVelocity;
    float fallingDistance = 0;
    float distanceUpwards = 0;

    // --- Jumps and air states ---
    float jumpForce = 0;
    float jumpForceOnTrolley = 0;
    float jumpBufferTime = 0.1f;
    float jumpBufferCounter = 0;
    float coyoteTime = 0;
    float coyoteTimeCounter = 0;
    float jumpingDownBuffer = 0;
    bool canJump = false;
    bool isJumping = false;
    bool isTakingoff = false;
    bool isOnAir = false;
    bool isShroomJumping = false;
    bool hahaOnce = false;
    bool isJumpingDown = false;
    bool canjumpDown = false;
    engine::Ref<engine::Object> platformToJumpDown;
    engine::Vec2 newForce;
    engine::Ref<engine::Body> rBTrolley;

    // --- Hero state owned by the other abilities, read and written here ---
    bool isHurt = false;
    bool onPlatform = false;
    bool isAttacking = false;
    float attackDamage = 0;
    bool isShielding = false;
    bool shieldEnabled = false;
    bool isGrabbing = false;
    bool isLedgeClimbing = false;
    bool isAttached = false;
    bool isClimbing = false;
    bool isLadderAttached = false;
    bool ladder = false;
    engine::Ref<engine::Object> disregard;
    bool isMovingObject = false;
    bool isMovingCrates = false;
    bool CanPushNGrab = true;
    bool isSwimming = false;
    bool isOnWater = false;
    bool isOnHangglider = false;
    bool isGliding = false;
    bool _isJumpingGliderCooldown = false;
    float _jumpGliderCooldownTimer = 0;
    bool isDead = false;
    bool isElectrified = false;
    bool goToExit = false;
    engine::Ref<engine::Object> exitPoint;
    // The item in hand, copied from the game-wide state by the inventory; the dying hero drops it.
    bool swordEquiped = false;
    bool bowEquiped = false;
    bool torchEquiped = false;
    bool hammerEquiped = false;

    // --- Life cycle ---
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void begin() override;
    void physicsStep() override;

    // --- Core ---
    bool GetIsDead() const { return isDead; }
    engine::Ref<engine::Body> GetRb() const { return rB; }
    engine::Ref<engine::Object> GetPlayerOne() const { return playerOne; }
    void SetHangglider(bool set) { isOnHangglider = set; }
    bool getHangglider() const { return isOnHangglider; }
    void GetPlayer();
    void RestoreAnims();
    void HandleLayers();
    // The scene-loaded binding.
    void OnSceneLoaded(const engine::SceneInfo& loaded);

    // --- Input ---
    void EnableInGameInput();
    void DisableInGameInput();
    void DisableInGameInputButMenus();
    void EnableInGameInputAfterMenus();
    void CheckInput();
    void CheckIfRunning();
    void CheckIfRunningWebControls();
    void ApplyRunning(bool held);
    void Actions();
    void DisableActions();
    void RunCall(const engine::ActionEvent& context);
    void StopRunCall(const engine::ActionEvent& context);
    void StopRunning();

    // --- Ground movement ---
    void CheckGround();
    void CheckFallingSimplified();
    void SlopeCheck();
    void SlopeCheckVertical(engine::Vec2 checkPos);
    void ApplyMovement();
    void RunnningSoundAndDust();
    void WoobleAtLimit();
    void MoveCamera();
    void Freeze();
    void FreezePlayer();
    void RestoreMove();
    engine::Routine RestoreMoveRoutine();
    void ForceDuck();
    void RestorePlayerLocalscale();

    // --- Jumps and air states ---
    void Jump(const engine::ActionEvent& context);
    void JumpAction();
    void TopJumping();
    void StopTheJump();
    void Landing();
    void IsDefinitelyJumpingDown();
    void JumpDowned();
    void HurtJumping();
    void StrumpJumping();
    void DealWithPlayerStuck();
    void ButtonTest();

    // --- Death (players_controller_death.cpp) ---
    // The callable members of the death, electrocution and exit, added to the class's registry.
    static void describeDeath(engine::TypeBuilder<PlayersController>& t);
    void PlayerIsDead(bool _isDead);
    void DealWithTheDead();
    void DealWithTheTrolleyDeadOnGod();
    void PauseToRespawn();
    void ChangePlayerLayers(const std::string& Layer);
    void LoseWhatYouCarry();
    void JumpingDeath();
    void DeadJumping();
    void SinkingDeath();
    void RestorePlayerTrigger();
    engine::Routine ShakeVelocity();

    // --- Attacks, shield and bombs (players_controller_attacks.cpp) ---
    int hitCount = 0;
    double nextAttackTime = 0;
    bool torchHitting = false;
    float shortCutBombTimer = 0;
    float shortCutBombTimerLimit = 0.5f;
    // "Hit" is held now: the shortcut's timer counts only then.
    bool shortCutHeld = false;
    // The disarm a release puts off; a new press before it runs keeps the shortcut armed.
    engine::RoutineHandle shortCutDisarm;
    float shieldingTimer = 0;
    bool canShield = true;
    // The query's own slots, as long as hitBuffer: resized only when the scene gives another length.
    std::vector<engine::Collider*> hitSlots;
    void CheckBombShortCut();
    void shieldingTimes();
    void Attack(const engine::ActionEvent& context);
    void AttackProceed();
    void AttackGrabbler();
    void Impacts(const engine::TemplateRef& impact);
    void AddMeneo(engine::Body& body, float force);
    void AttackBomb();
    void CancelBombShortCut(const engine::ActionEvent& context);
    void CancelBombShortCutDelayed();
    void Shield(const engine::ActionEvent& context);
    void SwordShortCut(const engine::ActionEvent&) {}
    // The callable members of the attacks, added to the class's registry.
    static void describeAttacks(engine::TypeBuilder<PlayersController>& t);
    engine::Routine PlayerAttackingBow();
    void PlayerAttackingWithHammer();
    void ChangeWeaponByNoArrows();
    void AnimationDependingOnArrows();
    void ChangeDependingAnim();
    // The bow sets with the shot clips put in, made once per set, so that choosing the same set again
    // leaves the animator as it is.
    std::shared_ptr<engine::AnimController> bowShotSet, bowShotSetNude;

    // --- Level exit and electrocution (players_controller_death.cpp) ---
    void ExitCompleteLvl();
    void ExitDoor(engine::Object& exitDoor);
    void AnimCompleteLvl();
    void Electrified();

    // --- Inventory (players_controller_inventory.cpp) ---
    // The rest of the item-in-hand copy, and the armed bomb shortcut that borrows the hand without changing the item to
    // return to.
    bool epStatueEquiped = false, bombsEquiped = false, lampEquiped = false, checkBombShortCut = false;
    void ShowHideWeaponOnGrabClimbSwim();
    void CheckCurrentWeapon();

    // --- Trolley riding (players_controller_trolley.cpp) ---
    // Takes the ridden trolley's body; the rails report its ground contact.
    void GetTrolleyVars();
    void LandingOnTrolley();
    void TouchesGroundOnTrolley(bool _isGrounded);

    // --- Swimming and the glider (players_controller_water.cpp) ---
    // The scene-set tuning of swimming and gliding, added to the class's fields.
    static void describeWater(engine::TypeBuilder<PlayersController>& t);
    float waterHeadCheckRadius = 0.2f;
    engine::LayerMask whatIsWater;
    bool wasOnWater = false;
    float swimmingSpeed = 0.2f;
    float timerStrokes = 0.6f;
    float timeToNextStroke = 0;
    bool isMoving = false;
    bool endSwimmingSound = false;
    engine::Vec2 movementDirection;
    float targetRotation = 0;
    float jumpForceOnHangglider = 4;
    // The body collider's offset on land, read from each body before it first swims: swimming lowers it
    // with the sprites.
    engine::Ref<engine::CapsuleCollider> dryOffsetOf;
    engine::Vec2 dryColliderOffset;
    void CheckWater();
    void PreparePlayerToSwim();
    void GetOutOfWater();
    void ApplyMovementSwimming();
    void ApplyRotationDirection();
    void CheckHangGlider();
    // The glider object made for the hero, none when its template is missing.
    void AttachHangGlider(engine::Object* hanglider);
    void DetatchHangGlider();
    void ChangePlayerAnimOnGlider(bool goingUp);
    void JumpHangglider();
    void UpdateCooldownGlider();
    // Starts the wait for the apex of a ground jump made on the glider.
    void AdjustGravityAtPeak();
    engine::Routine AdjustGravityAtPeakRoutine();
    // --- Ledge, ladder and rope climbing (players_controller_climb.cpp) ---
    static void describeClimb(engine::TypeBuilder<PlayersController>& t);
    // The two ledge rays start this far below the body's origin (negative: above it); their length.
    float highY = 0;
    float lowY = 0;
    float distanceChecker = 0;
    bool isOnMovingGround = false;
    float grabLedgeTime = 0;
    bool ladderFall = false;
    engine::Ref<engine::Body> currentRopeLink;
    engine::Ref<engine::Object> lastAttachedTo;
    bool redRope = false;
    bool chain = false;
    bool alreadyJumpingFromRope = false;
    bool lianaSoundOnce = false;
    double lastStep = 0;
    // The ledge caught last (moving ground carries the hanging hero), and the links of the held rope that
    // the hero's capsule passes through until the rope is free again.
    engine::Ref<engine::Object> grabbedLedge;
    std::vector<engine::Ref<engine::Collider>> ropeLinksIgnored;
    void XtraMoves();
    void GrabLedge();
    void CancelLedge();
    void LedgeJumping();
    void Ladder();
    void LadderFall();
    void LadderFallFalse();
    void PlaySoundLadder();
    void Attach(engine::Body& ropeLink);
    void MoveOnRopes();
    void Slide(int direction);
    void Detach(bool jumping);
    void JumpActionFromRope();
    void SoundLianaAttached();
    engine::Routine DetachPlayer();

    // --- Push and grab (players_controller_push.cpp) ---
    // With nothing in hand the attack press takes hold of a movable object ahead, held by its fixed joint
    // while "Hit" stays down: crates are hauled about, heavy objects pushed and pulled.
    engine::LayerMask whatIsPushable;
    float pushableDistance = 0.6f;
    engine::Ref<engine::Object> movingObject;
    float notMovingWhileMovingObjCounter = 0;
    float tmpMovingObjMass = 1, tmpMovingObjAngularDrag = 0;
    int OriginalSOrderMovedObject = 0;
    std::string OriginalSLayerMovedObject;
    static void describePushNGrab(engine::TypeBuilder<PlayersController>& t);
    engine::Object* CheckPushNGrab();
    void MovePushNGrab();
    void StopPushNGrab();
    void StopMovingPushNGrab(const engine::ActionEvent& context);
    void StopMovingObjects();
    void DraggingPushNGrabSound();
    void AnimPushNGrab();

    // --- Torch and lamp (players_controller_torch.cpp) ---
    // The hero counts as lit while his torch or his lamp burns or he stands in a light zone: the night
    // souls keep away from him then.
    static bool HeroIsLit();

    // --- Item menus (players_controller_item_menus.cpp) ---
    // The list menu toggles with the menu-items input; a tap of the next- or previous-item input cycles the
    // item in hand, and a hold longer than holdThreshold opens the radial menu until it is let go.
    static void describeItemMenus(engine::TypeBuilder<PlayersController>& t);
    float holdTimerNext = 0, holdTimerPrevious = 0;
    bool isHoldingNext = false, isHoldingPrevious = false;
    bool isRadialMenuOpen = false;
    engine::Vec2 rightStickInput;
    void MenuItemsEnableDisable(const engine::ActionEvent& context);
    void DisableMenuItems();
    void NextWeapon(const engine::ActionEvent& context);
    void PreviousWeapon(const engine::ActionEvent& context);
    void CheckRadialMenu();
    void OpenRadialMenu();
    void MenuItemsRadialEnable();
    void MenuItemsRadialDisable();
    void MenuItemsRadialDisabledInvoked();
    void OnRightStickMoved(const engine::ActionEvent& context);
    void OnRightStickReleased(const engine::ActionEvent& context);

    // --- Pause, pop-up and intro-skip input ---
    // Intro skip hold (players_controller_intro_skip.cpp): the held start input or a finger fills the skip
    // bar and, past the limit, skips the intro film.
    bool countSkipIntroTimer = false;
    float skipIntroTimer = 0;
    bool skipped = false;
    void StartButton();
    void SkipIntroTimer();
    void CancelSkipIntro();
    // Pause menu and hint pop-up input (players_controller_pause.cpp).
    void PauseMenu();
    void CheckTimeScaledActions();
    void MenuSet(const engine::ActionEvent& context);
    void CloseSettingControls();
    void ContinuePause(const engine::ActionEvent& context);
    void PopUpClose(const engine::ActionEvent& context);

private:
    // Creation step 1, also the first step of every scene load.
    void PrepareInput();
    // Faces the body right or left by the sign of its local horizontal scale, measured against its parent.
    void FaceBody(bool right);
    // The named action of the player-input component's copy; throws naming it when it is missing.
    engine::InputAction& RequireAction(const char* name) const;
    void PlaySound(const std::string& name);
    void SetAnimBool(const char* name, bool value);
    bool subscribedToLoads_ = false;
};

} // namespace game
