// The body's side of the hero's attacks: arrows and plungers leave the bow, the hammer is thrown with its
// spin, and the statue is set down behind the hero.
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// The completion screen's bow shoots without using up arrows or plungers.
constexpr const char* kFreeShotScene = "CompleteLevel";
// The hammer leaves the hand at an angle picked in this range, in degrees, and this much slower than a shot.
constexpr float kHammerAngleMin = 40;
constexpr float kHammerAngleMax = 50;
constexpr float kHammerSlower = 6;
// Spin given to the thrown hammer, against the throw.
constexpr float kHammerSpinMin = -3;
constexpr float kHammerSpinMax = -2;
// The statue stands this far above the body's origin.
constexpr float kStatueAbove = 0.5f;

} // namespace

void PlayerOneScript::AttackingBowShot(bool /*facingRight*/) {
    const bool freeShot = world().activeScene().name == kFreeShotScene;
    if (G::usingArrows && G::arrowsCount > 0) {
        if (!freeShot) --G::arrowsCount;
        ThrowByArrow(arrow);
        return;
    }
    if (G::usingArrows || !G::usingPlunger || G::plungerCount <= 0) {
        if (!soundManager) soundManager = world().findFirst<SoundManager>();
        if (soundManager) soundManager->Play("bowEmpty", false);
        if (!playersController) GetPlayersController();
        if (playersController) playersController->ChangeWeaponByNoArrows();
        return;
    }
    if (!freeShot) --G::plungerCount;
    ThrowByArrow(object().localScale().x < 0 ? plungeRight : plungeLeft);
}

void PlayerOneScript::ThrowByArrow(const engine::TemplateRef& _objectToThrow) {
    const engine::Vec3 at = object().position();
    const float sx = object().localScale().x;
    engine::Object* shot = engine::instantiate(world(), _objectToThrow,
                                               engine::Vec3{at.x - adjustX * sx, at.y - adjustY, 0}, engine::Quat{});
    if (!shot) {
        engine::log::error("PlayerOneScript: the shot's template could not be created");
        return;
    }
    if (auto* body = shot->get<engine::Body>()) body->setVelocity({-sx * launchForce, 0});
}

void PlayerOneScript::AttackingWithHammer(bool /*facingRight*/) {
    ThrowHammer();
}

void PlayerOneScript::ThrowHammer() {
    if (!wPController) wPController = world().findFirst<WeaponController>();
    if (wPController) wPController->HideHammerOnThrow();
    const engine::Vec3 at = object().position();
    const float sx = object().localScale().x;
    engine::Object* hammer = engine::instantiate(world(), HammerToThrow,
                                                 engine::Vec3{at.x - adjustX * sx, at.y - adjustY, 0}, engine::Quat{});
    if (hammer) {
        const float angle = engine::Random::global().real(kHammerAngleMin, kHammerAngleMax) * engine::mathf::deg2rad;
        const float speed = launchForce - kHammerSlower;
        if (auto* body = hammer->get<engine::Body>()) {
            body->setVelocity({-sx * std::cos(angle) * speed, std::sin(angle) * speed});
            body->applyAngularImpulse(-sx * engine::Random::global().real(kHammerSpinMin, kHammerSpinMax));
        }
    } else {
        engine::log::error("PlayerOneScript: the hammer's template could not be created");
    }
    if (wPController) wPController->ShowHammerAfter();
}

void PlayerOneScript::DropEpStatue() {
    if (G::epStatueCount <= 0) {
        G::hasEphemeral = false;
    } else {
        --G::epStatueCount;
        const engine::Vec3 at = object().position();
        if (!engine::instantiate(world(), epStatue, engine::Vec3{at.x, at.y + kStatueAbove, 0}, engine::Quat{}))
            engine::log::error("PlayerOneScript: the statue's template could not be created");
        if (G::epStatueCount == 0) G::hasEphemeral = false;
    }
    // The item held before the statue comes back to the hand.
    G::currentEquipedWeapon = G::lastEquipedWeapon;
    if (!wPController) wPController = world().findFirst<WeaponController>();
    if (wPController) wPController->ReturnToCurrentWeapon();
}

} // namespace game
