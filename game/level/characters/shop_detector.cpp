/*
 * Opens the shop when something touches the trigger, by handing the keeper to the stand and then
 * activating it.
 */
#include "game/level/characters/shop_detector.hpp"

#include "engine/core/log.hpp"
#include "game/level/characters/shop_controller.hpp"

namespace game {

void ShopDetector::describe(engine::TypeBuilder<ShopDetector>& t) {
    t.field("actualShop", &ShopDetector::actualShop).field("shopKeeperNPC", &ShopDetector::shopKeeperNPC);
    t.method("ShowStore", &ShopDetector::ShowStore);
}

void ShopDetector::triggerBegin(engine::Collider&) {
    ShowStore();
}

void ShopDetector::ShowStore() {
    if (!actualShop) {
        engine::log::error("ShopDetector: no shop set on '" + object().name() + "'");
        return;
    }
    // The keeper first: the stand's opening reads it.
    if (auto* shop = actualShop->get<ShopController>()) shop->shopKeeper = shopKeeperNPC;
    // This activation is what starts the stand's onEnable(), and with it the showing of the goods.
    actualShop->setOwnActive(true);
}

} // namespace game
