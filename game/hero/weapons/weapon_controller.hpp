#pragma once
// The hero's inventory and equipment display. Ownership, counts and what is in hand live in the
// game-wide state; this component changes them when something is picked up or bought, equips one item
// at a time, cycles through what is owned, moves weapons to the back while the hero climbs, swims or
// grabs, and handles the bomb in hand. One class over three sources by concern: set-up, collecting,
// cycling and the bomb (weapon_controller.cpp), the equip family (weapon_controller_equip.cpp) and the
// display on the body (weapon_controller_display.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class ChangeQuiver;
class GlobalVarsInGame;
class TorchController;
class PlayerOneScript;
class PlayersController;

class WeaponController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponController>& t);

    // Item ids, as the game-wide state and the menus name the item in hand.
    static inline const std::string kPushNGrab = "pushngrab";
    static inline const std::string kSword = "sword";
    static inline const std::string kBombs = "bombs";
    static inline const std::string kArrows = "arrows";
    static inline const std::string kPlungers = "plungers";
    static inline const std::string kHammer = "hammer";
    static inline const std::string kEpStatue = "EpStatue";
    static inline const std::string kTorch = "torch";
    static inline const std::string kLamp = "lamp";

    // The display parts of a body, each at a fixed child path from the body object. The body templates
    // keep this layout: sprites under child 0 (whose children 2, 3 and 9 are the controller's ground,
    // attack and head-check points), the torso at 0/1/0 with the back holder as its child 0, the rear
    // hand at 0/1/0/2/0 and the front hand at 0/1/0/3/0, whose child 4 is the hammer.
    enum class Part {
        Bow,
        Quiver,
        Sword,
        BackSword,
        Torch,
        BackTorch,
        BackShield,
        BackHammer,
        Shield,
        WearingBomb,
        Hammer,
        EphemeralCheckPoint,
        Count
    };
    struct PartPath {
        Part part;
        const char* name;
        std::array<int, 6> path; // child indices from the body; -1 ends a shorter path
    };
    static const std::array<PartPath, static_cast<size_t>(Part::Count)>& displayLayout();

    // --- Fields, in the order the scene data lists them ---
    engine::Ref<PlayersController> pControl;
    std::shared_ptr<engine::AnimController> swordAttackController;
    std::shared_ptr<engine::AnimController> swordAttackControllerNude;
    std::shared_ptr<engine::AnimController> bowAttackAnimator;
    std::shared_ptr<engine::AnimController> bowAttackAnimatorNude;
    engine::Ref<engine::Object> bow;
    engine::Ref<engine::Object> quiver;
    engine::Ref<engine::Object> sword;
    engine::Ref<engine::Object> backSword;
    engine::Ref<engine::Object> torch;
    engine::Ref<engine::Object> backTorch;
    engine::Ref<engine::Object> backShield;
    engine::Ref<engine::Object> backHammer;
    // A thrown hammer is in flight: the hand hammer stays hidden until it comes back.
    bool throwingHammer = false;
    engine::Ref<engine::Object> shield;
    engine::Ref<engine::Object> wearingBomb;
    engine::Ref<engine::Object> hammer;
    engine::Ref<engine::Object> ephemeralCheckPoint;
    engine::Ref<GlobalVarsInGame> globalVars;
    engine::Ref<engine::StateAnimator> animator;
    engine::TemplateRef mediBomb;
    engine::Ref<PlayerOneScript> playerOne;
    std::vector<engine::Ref<ChangeQuiver>> changeQuiver;
    // The torch part's controller, looked up on the torch part when missing (a new body brings a new one).
    engine::Ref<TorchController> torchController;
    // The cycle order; the lamp is carried beside the item in hand and is not in it.
    std::vector<std::string> weaponOrder{kPushNGrab, kSword, kBombs, kArrows, kPlungers, kHammer, kEpStatue, kTorch};

    // --- Set-up ---
    void begin() override;
    // Called by every new body at its start: binds the animator, the quiver switchers and the display parts.
    void ReloadComponents(engine::Object& body);

    // --- Collect operations (pickups and shop goods) ---
    void CollectSword();
    void CollectHammer();
    void CollectBow(int n);
    void CollectBowPlunger(int n);
    void CollectBomb(int n);
    void BombCollected(int n);
    void CollectEpStatue(int n);
    void CollectTorch();
    void CollectLamp();
    void CollectShield(float shieldingTime);

    // --- Equip family: idempotent, run again every physics step while their item is held ---
    void SwordEquipped();
    void HammerEquipped();
    void EpStatueEquipped(int n);
    void BowEquipped(bool arrows);
    void BombEquipped();
    void TorchEquipped();
    void PushNGrabEquipped();
    void LampEquipped();
    void ShieldEquipped();
    // Gives the body's animator the sword attack set, or the armourless one at health 1 or less.
    void SwordAnimator();
    void BowAnimator();

    // --- Cycling and return ---
    bool HasWeapon(const std::string& id) const;
    void EquipWeapon(const std::string& id);
    void NextWeapon();
    void PreviousWeapon();
    void ReturnToCurrentWeapon();
    void ReturnToCurrentWeaponDelayed();
    void DefaultWeaponIfOutOfWeapons();

    // --- Display on the body ---
    void HideEquippedWeapons(bool showShield);
    void HideEquippedWeaponsOnGrabOrClimb();
    void ShowWeaponsOnBack();
    void ShowWeaponsOnBackWhileFront(bool hideShieldOnBack);
    void HideWeaponsOnBack();
    void ShowEquippedWeapon();
    void HideHammerOnThrow();
    void ShowHammerAfter();
    engine::Routine ShowHammerAfterRoutine();

    // --- Bomb in hand ---
    void UnCarryTheBomb();
    void ReloadBombOnHand();
    void InvokeCarryTheBomb();
    void CarryTheBomb(bool ignoreBlinking);
    void CreateBomb(engine::Vec3 position, float facing, bool throwB);
    void ThrowBomb(engine::Object& bomb, float facing);
    void RestoreAnim();

    // The controller, looked up by type when it is missing.
    PlayersController* GetPControl();

private:
    // The hand parts the equip family switches, one bit per part.
    enum HandPart : unsigned {
        kBowPart = 1,
        kQuiverPart = 2,
        kSwordPart = 4,
        kTorchPart = 8,
        kBombPart = 16,
        kHammerPart = 32,
        kStatuePart = 64
    };
    // Sets `holding` among the exclusive hand flags and clears the others, the ammunition in use and,
    // unless keepTorchLit, the torch's light.
    static void HoldOnly(bool* holding, bool keepTorchLit = false);
    // Shows the parts in `shown` and hides the other hand parts.
    void ShowHandParts(unsigned shown);
    void SetAttackSet(const std::shared_ptr<engine::AnimController>& armoured,
                      const std::shared_ptr<engine::AnimController>& nude);
    bool BombShortCutActive();
    static bool BlinkingOrDead();
    // Shows the back parts the hand state calls for at `order`; the quiver only when its order differs.
    void ShowBackChoice(int order);
    // Lights the torch through the torch part's controller.
    void TurnOnTorch();
    // The torch part's controller, readied for its first lighting.
    void TakeTorchController();
    static void SetShown(const engine::Ref<engine::Object>& part, bool shown);
    static void SetOrder(const engine::Ref<engine::Object>& part, int order);
    static int OrderOf(const engine::Ref<engine::Object>& part);
    engine::Ref<engine::Object>& PartRef(Part part);
};

} // namespace game
