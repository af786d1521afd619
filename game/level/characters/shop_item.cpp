/*
 * Sells one good on touch. triggerBegin() checks the buyer, the coins and the receiver before it
 * takes any payment, then hands the good over, strikes it off the stand's list and destroys it.
 * The coins live in two global counters that are spent as one purse. The kind flags are read in a
 * fixed order, and the first one set decides what is sold.
 */
#include "game/level/characters/shop_item.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_component.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/level/characters/shop_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void ShopItem::describe(engine::TypeBuilder<ShopItem>& t) {
    t.field("everlasting", &ShopItem::everlasting)
        .field("hammer", &ShopItem::hammer)
        .field("sword", &ShopItem::sword)
        .field("bow", &ShopItem::bow)
        .field("arrowNum", &ShopItem::arrowNum)
        .field("plunger", &ShopItem::plunger)
        .field("plungerNum", &ShopItem::plungerNum)
        .field("bomb", &ShopItem::bomb)
        .field("bombNum", &ShopItem::bombNum)
        .field("torch", &ShopItem::torch)
        .field("lamp", &ShopItem::lamp)
        .field("shield", &ShopItem::shield)
        .field("shieldingTime", &ShopItem::shieldingTime)
        .field("price", &ShopItem::price)
        .field("priceTXt", &ShopItem::priceTXt)
        .field("numeratorItem", &ShopItem::numeratorItem)
        .field("holyPickUpFx", &ShopItem::holyPickUpFx);
}

// Climbs two parents at most and stops early at a root. The result must be the very object the
// stand lists, since RemoveItemToShop() matches by reference and would otherwise remove nothing.
engine::Object& ShopItem::good() const {
    engine::Object* o = &object();
    for (int up = 0; up < 2 && o->parent(); ++up)
        o = o->parent();
    return *o;
}

void ShopItem::begin() {
    wPController = world().findFirst<WeaponController>();
    shopController = world().findFirst<ShopController>();
    light2d = good().findInChildren<engine::Light>(true);
    if (priceTXt) priceTXt->setText(std::to_string(price));
    // Just these three kinds are sold by quantity; for the others the label keeps the text it has.
    if (numeratorItem) {
        if (bow)
            numeratorItem->setText("x " + std::to_string(arrowNum));
        else if (plunger)
            numeratorItem->setText("x " + std::to_string(plungerNum));
        else if (bomb)
            numeratorItem->setText("x " + std::to_string(bombNum));
    }
}

void ShopItem::triggerBegin(engine::Collider& other) {
    if (sold_ || other.object().tag() != "PlayerOne") return;
    _totalCoins = G::currentCoins + G::lastMapCoins;
    if (_totalCoins < price) {
        engine::log::info(std::string("ShopItem: the ") + kind() + " costs " + std::to_string(price) +
                          " coins and the hero has " + std::to_string(_totalCoins) + "; nothing is sold");
        return;
    }
    // A second try, in case the controller was not there yet when begin() ran. handOver()
    // dereferences it unchecked, so it has to be found before this point is passed.
    if (!wPController) wPController = world().findFirst<WeaponController>();
    if (!wPController) {
        // Nobody could take the good: the hero keeps his coins rather than paying for nothing.
        engine::log::error("ShopItem: no WeaponController in the scene; the " + std::string(kind()) + " is not sold");
        return;
    }
    // Paid once: the good is gone by the end of the frame, and a second touch before that buys nothing.
    sold_ = true;
    if (G::currentCoins >= price) {
        G::currentCoins -= price;
    } else {
        // This map's coins are used up and the rest comes from the carried ones: with 3 here, 10
        // carried and a price of 5, 8 stay carried and 0 here. The sum must be taken before
        // currentCoins is cleared.
        G::lastMapCoins = G::currentCoins + G::lastMapCoins - price;
        G::currentCoins = 0;
    }
    engine::log::info(std::string("ShopItem: the ") + kind() + " is bought for " + std::to_string(price) + " coins; " +
                      std::to_string(G::currentCoins + G::lastMapCoins) + " left");
    handOver();
    if (light2d) light2d->setEnabled(false);
    engine::Object& g = good();
    // Looked up again with the flag set when begin() found no stand. Without a stand the sale
    // still goes through; there is just no list to update.
    if (!shopController) shopController = world().findFirst<ShopController>(true);
    if (shopController) shopController->RemoveItemToShop(engine::Ref<engine::Object>(&g));
    if (holyPickUpFx) engine::instantiate(world(), holyPickUpFx, object().position(), engine::Quat::identity());
    // Comes last because this component sits on the good or below it, and the list entry has to be
    // matched while the good still exists.
    world().destroy(&g);
}

// Tests the flags in the same order as handOver(), so the log names what is really given; keep the
// two in step.
const char* ShopItem::kind() const {
    if (hammer) return "hammer";
    if (sword) return "sword";
    if (bow) return "bow";
    if (plunger) return "plunger";
    if (bomb) return "bomb";
    if (torch) return "torch";
    if (lamp) return "lamp";
    if (shield) return "shield";
    return "good";
}

// The everlasting flag counts for hammer, sword, lamp and shield; the other kinds ignore it.
void ShopItem::handOver() {
    WeaponController& w = *wPController;
    if (hammer) {
        w.CollectHammer();
        if (everlasting) G::everlastingHammer = true;
    } else if (sword) {
        w.CollectSword();
        if (everlasting) G::everlastingSword = true;
    } else if (bow) {
        w.CollectBow(arrowNum);
    } else if (plunger) {
        w.CollectBowPlunger(plungerNum);
    } else if (bomb) {
        w.CollectBomb(bombNum);
    } else if (torch) {
        w.CollectTorch();
    } else if (lamp) {
        w.CollectLamp();
        if (everlasting) G::everlastingLamp = true;
    } else if (shield) {
        w.CollectShield(shieldingTime);
        if (everlasting) G::everlastingShield = true;
    }
}

} // namespace game
