/*
 * The hero's first touch marks the item as collected, hands it over, switches off its light and
 * starts the pickup animation. HandOver sends the book to the last map's manager and anything else
 * to the hero's WeaponController, with the amount set for that item. The object is not destroyed
 * here.
 */
#include "game/level/pickups/weapon_collected.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {

void WeaponCollected::describe(engine::TypeBuilder<WeaponCollected>& t) {
    t.field("sword", &WeaponCollected::sword);
    t.field("hammer", &WeaponCollected::hammer);
    t.field("epStatue", &WeaponCollected::epStatue);
    t.field("epStatueNum", &WeaponCollected::epStatueNum);
    t.field("bow", &WeaponCollected::bow);
    t.field("plunger", &WeaponCollected::plunger);
    t.field("bomb", &WeaponCollected::bomb);
    t.field("bombNum", &WeaponCollected::bombNum);
    t.field("torch", &WeaponCollected::torch);
    t.field("lamp", &WeaponCollected::lamp);
    t.field("shield", &WeaponCollected::shield);
    t.field("theBook", &WeaponCollected::theBook);
    t.field("shieldingTime", &WeaponCollected::shieldingTime);
    t.field("pickupEffect", &WeaponCollected::pickupEffect);
    t.field("numberOfArrowsOrPlungers", &WeaponCollected::numberOfArrowsOrPlungers);
    t.field("swordPickUpAnim", &WeaponCollected::swordPickUpAnim);
    t.field("bowPickUpAnim", &WeaponCollected::bowPickUpAnim);
}

void WeaponCollected::begin() {
    wPController = world().findFirst<WeaponController>();
    animator = object().get<engine::StateAnimator>();
    if (animator) {
        // Only the bow has a look of its own here; every other item takes the sword's. If the
        // chosen one is unset, the animator keeps the controller it has.
        const auto& look = bow ? bowPickUpAnim : swordPickUpAnim;
        if (look) animator->setController(look);
    }
    light2d = object().findInChildren<engine::Light>();
}

void WeaponCollected::triggerBegin(engine::Collider& other) {
    if (collected || other.object().tag() != "PlayerOne") return;
    // Set before HandOver, so later contacts during the animation cannot give the item twice.
    collected = true;
    HandOver();
    if (light2d) light2d->setEnabled(false);
    if (animator) animator->setTriggerParam("PickUp");
}

void WeaponCollected::HandOver() {
    // The book counts only when no other item flag is set: theBook together with sword gives the
    // sword. This branch comes before the controller lookup, so the book needs no
    // WeaponController.
    if (theBook && !(epStatue || hammer || sword || bow || plunger || bomb || torch || lamp || shield)) {
        // The book opens the final map's conversation.
        engine::log::info("WeaponCollected: the book is taken");
        if (auto map = world().findFirst<Map09Manager>(true))
            map->ActivateSpeakDetector();
        else
            engine::log::error("WeaponCollected: no Map09Manager in the scene; the book opens no conversation");
        return;
    }
    // A second try, for a controller that was not there yet when begin() ran.
    if (!wPController) wPController = world().findFirst<WeaponController>();
    if (!wPController) {
        engine::log::error("WeaponCollected: no WeaponController in the scene; the pickup gives nothing");
        return;
    }
    WeaponController& w = *wPController;
    // One item per pickup, in this order: hammer and bomb both set give the hammer. With no flag
    // set nothing is given, though the touch still uses up the pickup. Bow and plunger share
    // numberOfArrowsOrPlungers.
    if (epStatue)
        w.CollectEpStatue(epStatueNum);
    else if (hammer)
        w.CollectHammer();
    else if (sword)
        w.CollectSword();
    else if (bow)
        w.CollectBow(numberOfArrowsOrPlungers);
    else if (plunger)
        w.CollectBowPlunger(numberOfArrowsOrPlungers);
    else if (bomb)
        w.CollectBomb(bombNum);
    else if (torch)
        w.CollectTorch();
    else if (lamp)
        w.CollectLamp();
    else if (shield)
        w.CollectShield(shieldingTime);
}

} // namespace game
