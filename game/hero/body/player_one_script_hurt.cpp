// The hero body's judgement of harmful contacts, the accepted hit and the hurt blink.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/body/shield_has_no_effect.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/projectiles/player_arrow.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// The hero's own arrows once they are spent: never a hit.
constexpr const char* kSpentArrowName = "playerArrows(Clone)";
// The worn-helmet sprite, which stays hidden once the helmet is gone.
constexpr const char* kHelmetSpriteName = "KHelmet";
} // namespace

// --- Judgement --------------------------------------------------------------------------------------

void PlayerOneScript::CheckAttackerPosition(const engine::Object& attacker) {
    GetPlayersController();
    float own = object().position().x;
    float other = attacker.position().x;
    bool right = facingRight();
    // Ahead means strictly ahead on x: facing right at x 2, an attacker at 5 is in front, while
    // one at 1 or at exactly 2 counts as behind. A tie therefore goes past both shield and sword,
    // since hitLands lets every blow from behind through.
    isAttackedFromFront = (right && own < other) || (!right && own > other);
    isAttackedFromBack = !isAttackedFromFront;
}

// Multiplies the x offset by the facing sign, so a positive product means ahead whichever way he
// looks: facing left at 5 with a target at 3 gives -2 * -1 = 2. Height is ignored, and an equal x
// gives 0, which is not in front.
void PlayerOneScript::CheckIfEnemyIsInFront(const engine::Object& target) {
    GetPlayersController();
    engine::Vec3 d = target.position() - object().position();
    float facing = facingRight() ? 1.0f : -1.0f;
    enemyIsInFront = d.x * facing > 0;
}

// Reads isAttackedFromBack as CheckAttackerPosition last left it and uses playersController
// unchecked, so both must be settled for this contact first, as CheckHurtControl does.
bool PlayerOneScript::hitLands(bool noEffect) const {
    if (isAttackedFromBack) return true;
    // A sword swing in its action window parries whatever comes from the front.
    if (attacking && G::holdingSword) return false;
    // noEffect cancels the shield only. The sword test above has already returned, so a swing
    // still parries an object that ignores the shield.
    return !playersController->shieldEnabled || noEffect;
}

// Judges one contact: filters what cannot hurt, finds the side it came from, lets the shield
// answer, then passes an accepted hit to HurtControl. The order matters, because the shield step
// sets canReciveDamage and the later tests read it.
void PlayerOneScript::CheckHurtControl(engine::Object& _gameObject) {
    GetPlayersController();
    if (!gM) gM = world().findFirst<GameManager>();
    if (!shieldColliderActivator) shieldColliderActivator = findInChildren<ShieldColliderActivator>();
    if (!playersController || !gM || !shieldColliderActivator) return;
    PlayersController& pc = *playersController;

    if (!_gameObject.hasTag("Hurt")) return;
    if (_gameObject.get<PlayerArrow>()) return;

    // Riding the trolley in god mode the hero only blinks; the health check decides the rest.
    if (G::godMode && G::playerOnTrolley) {
        // Leaves before the side, shield and canReciveDamage are looked at, so neither a raised
        // shield nor a running blink keeps CheckHealth from being called here.
        startBlinking = true;
        SpriteBlinkingEffect();
        gM->CheckHealth(object(), _gameObject);
        return;
    }

    CheckAttackerPosition(_gameObject);
    bool noEffect = _gameObject.get<ShieldHasNoEffect>() != nullptr;

    // A block clears canReciveDamage, which makes the general test further down drop the contact.
    // The flag outlives the block, so the next branch restores it once the shield is down or the
    // blow comes from behind, though not during a blink, when it must stay false.
    if (!noEffect && pc.shieldEnabled && isAttackedFromFront) {
        shieldColliderActivator->ShieldShock();
        canReciveDamage = false;
    } else if ((pc.shieldEnabled && isAttackedFromBack && !G::playerIsBlinking) ||
               (!pc.shieldEnabled && !canReciveDamage && !G::playerIsBlinking)) {
        // A block only holds while the shield faces the blow.
        canReciveDamage = true;
    }

    HurtPlayer* hp = _gameObject.get<HurtPlayer>();
    // Instant death does not ask hitLands, so a sword swing cannot parry it; a frontal shield
    // block still can, through canReciveDamage. A full hit in HurtControl clears that flag again,
    // which keeps the code below from taking the same contact twice.
    if (hp && hp->instantDeath && !G::playerIsDead && canReciveDamage && !G::playerIsBlinking && !G::godMode &&
        !G::alreadyHurt) {
        engine::log::info("Calling HurtControl from CheckHurtControl (instant death)");
        HurtControl(_gameObject);
    }

    if (G::playerIsBlinking || G::playerIsDead || !canReciveDamage || _gameObject.name() == kSpentArrowName) return;
    if (!hitLands(noEffect)) return;

    // God mode off the trolley gives the blink alone: HurtControl is not entered, so neither the
    // hurt jump nor CheckHealth follows.
    if (G::godMode) {
        startBlinking = true;
        SpriteBlinkingEffect();
    } else if (!G::alreadyHurt) {
        HurtControl(_gameObject);
    }
}

void PlayerOneScript::HurtInTrolley(engine::Object& hurting) {
    CheckHurtControl(hurting);
}

// Carries out a hit that has already been judged: side, shield and blink are not tested here, so a
// caller must have done that. The flags are set first, and the hero and the hitter go to
// CheckHealth last.
void PlayerOneScript::HurtControl(engine::Object& hurtingGM) {
    GetPlayersController();
    if (!playersController) return;
    PlayersController& pc = *playersController;
    if (pc.isDead) return;

    // A hit on the glider only costs the glider.
    if (pc.isOnHangglider) {
        // Returns before isHurt, alreadyHurt and CheckHealth, so the lost glider costs no health
        // check, yet the blink still shields him from the next contact.
        pc.DetatchHangGlider();
        startBlinking = true;
        SpriteBlinkingEffect();
        return;
    }

    pc.isHurt = true;
    startBlinking = true;
    SpriteBlinkingEffect();
    // SpriteBlinkingEffect returns early at zero health without touching this flag, so it is
    // cleared here for that case too.
    canReciveDamage = false;
    G::alreadyHurt = true;
    // Off for the length of the blink; the end of SpriteBlinkingEffect switches it on again.
    if (strump && strump->ownActive()) strump->setOwnActive(false);
    // Tested before CheckHealth is called for this hit.
    if (playerHealth > 0) pc.HurtJumping();
    if (!gM) gM = world().findFirst<GameManager>();
    if (gM) gM->CheckHealth(object(), hurtingGM);
}

// Only switching on reaches the controller. Switching off merely stops further material swaps;
// sprites already swapped get their default material back when the blink ends, by way of
// wasElectrified.
void PlayerOneScript::SetElectrified(bool set) {
    isElectrified = set;
    if (!set) return;
    GetPlayersController();
    if (playersController) playersController->Electrified();
}

// --- Blink ------------------------------------------------------------------------------------------

void PlayerOneScript::BlinkingStart() {
    // Has to run before the first blink, since CheckCurrentActiveSprites refuses to work until
    // blinkListMade_ is set. Sprites are gathered under the first child only; those from
    // AddSpriteRenderer are kept in a list of their own and survive this reset.
    spritesThatHasToBlinkList.clear();
    blinkListMade_ = true;
    characterSpriteRenderers.clear();
    if (engine::Object* sprites = object().child(0))
        for (engine::SpriteView* r : sprites->findAllInChildren<engine::SpriteView>())
            characterSpriteRenderers.emplace_back(r);
}

void PlayerOneScript::CheckCurrentActiveSprites() {
    if (!blinkListMade_) {
        engine::log::warning("CheckCurrentActiveSprites called before initialization.");
        return;
    }
    // The list is fixed while a blink runs, so the blink goes on flashing what it started with.
    if (G::playerIsBlinking) return;

    // Brings one sprite's place in the list into line with whether it is enabled now. Run in
    // mid-blink, it would strike off the sprites the flash had just switched off, and the end of
    // the blink would not show them again.
    auto refresh = [this](const SpriteRef& ref) {
        engine::SpriteView* r = ref.get();
        if (!r) return;
        auto it = std::find(spritesThatHasToBlinkList.begin(), spritesThatHasToBlinkList.end(), ref);
        bool listed = it != spritesThatHasToBlinkList.end();
        if (r->enabled() && !listed)
            spritesThatHasToBlinkList.push_back(ref);
        else if (!r->enabled() && listed)
            spritesThatHasToBlinkList.erase(it);
    };
    for (const SpriteRef& r : additionalBlinking)
        if (r && r->object().name() != "TrolleyCabin") refresh(r);
    for (const SpriteRef& r : characterSpriteRenderers)
        refresh(r);
}

// Chosen anew at each blink step against the same running timer, so boarding or leaving the
// trolley changes the length of a blink under way.
void PlayerOneScript::CheckBlinkingTimeOnTrolley() {
    spriteBlinkingTotalDuration =
        G::playerOnTrolley ? spriteBlinkingTotalDurationOnTrolley : spriteBlinkingTotalDurationNormal;
}

// Adding a sprite twice does no harm, as the blink list takes each reference once. One added
// during a blink joins from the next blink on.
void PlayerOneScript::AddSpriteRenderer(engine::SpriteView& renderer) {
    additionalBlinking.emplace_back(&renderer);
}

// Both the flash and the end of the blink switch sprites on through here, so a helmet lost in
// mid-blink is not brought back by either.
void PlayerOneScript::showBlinking(engine::SpriteView& r) {
    if (r.object().name() == kHelmetSpriteName && !isWearingHelmet) return;
    r.setEnabled(true);
}

// Advances the blink by one frame's time. The hit itself makes the first step; the blink moves on
// and ends only through further calls, for which startBlinking stays true.
void PlayerOneScript::SpriteBlinkingEffect() {
    CheckCurrentActiveSprites();
    CheckBlinkingTimeOnTrolley();
    // A dead hero does not blink.
    if (playerHealth <= 0) return;

    // Set after the list was refreshed above, because CheckCurrentActiveSprites does nothing once
    // this flag is up.
    G::playerIsBlinking = true;
    canReciveDamage = false;
    float dt = static_cast<float>(world().clock().frameDt());
    spriteBlinkingTotalTimer += dt;

    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        canReciveDamage = true;
        startBlinking = false;
        G::alreadyHurt = false;
        GetPlayersController();
        if (playersController) playersController->isHurt = false;
        if (strump) strump->setOwnActive(true);
        spriteBlinkingTotalTimer = 0;
        // Whatever phase the flash was in, the listed sprites end up shown. wasElectrified must
        // still hold its value here, so it is cleared only after the loop.
        for (const SpriteRef& ref : spritesThatHasToBlinkList) {
            engine::SpriteView* r = ref.get();
            if (!r) continue;
            if (wasElectrified) r->material = defaultMaterial;
            showBlinking(*r);
        }
        isElectrified = false;
        wasElectrified = false;
        G::playerIsBlinking = false;
        // Comes after the loop, which has just switched on the listed sprites regardless of the
        // weapon in hand.
        if (wPController) wPController->ShowEquippedWeapon();
        return;
    }

    spriteBlinkingTimer += dt;
    // Time past the interval is dropped, not carried over: with an interval of 0.1 and frames of
    // 0.04, the sprites flip on the third frame at 0.12 and the count restarts from 0.
    if (spriteBlinkingTimer < spriteBlinkingMiniDuration) return;
    spriteBlinkingTimer = 0;
    for (const SpriteRef& ref : spritesThatHasToBlinkList) {
        engine::SpriteView* r = ref.get();
        if (!r) continue;
        if (isElectrified) {
            // Remembers the swap even if isElectrified is cleared before the blink ends.
            wasElectrified = true;
            r->material = electrifiedMaterial;
        }
        if (r->enabled())
            r->setEnabled(false);
        else
            showBlinking(*r);
    }
}

} // namespace game
