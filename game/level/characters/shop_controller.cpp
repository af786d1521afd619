/*
 * Shows the goods of a shop in turn and decides when its keeper leaves. Enabling the stand queues
 * one CreateExplosion() per good, and each of those queues the ApearItem() that reveals it. Sales
 * arrive through RemoveItemToShop(); the last sale or the last reveal, whichever comes later,
 * schedules ExitShopKeeper(). Closing comes from the keeper's side, through
 * CloseShopNShopKeeper().
 */
#include "game/level/characters/shop_controller.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/level/characters/npc.hpp"

namespace game {

namespace {
constexpr float kExplosionStep = 0.5f;
constexpr double kKeeperExitDelay = 0.5;
// Fewer goods than this left when the keeper leaves the view: the stand closes.
constexpr size_t kGoodsToStayOpen = 3;
} // namespace

void ShopController::describe(engine::TypeBuilder<ShopController>& t) {
    t.field("apearingExplosion", &ShopController::apearingExplosion)
        .field("itemsToShop", &ShopController::itemsToShop)
        .field("explosionPlaces", &ShopController::explosionPlaces)
        .field("shopIsClosed", &ShopController::shopIsClosed)
        .field("delayItem", &ShopController::delayItem)
        .field("shopKeeper", &ShopController::shopKeeper)
        .field("freeShopKeeper", &ShopController::freeShopKeeper);
    // callLater() and cancelCalls() use these same strings, so a renamed method needs its new name
    // in both places.
    t.method("RemoveItemToShop", &ShopController::RemoveItemToShop);
    t.method("CloseShopNShopKeeper", &ShopController::CloseShopNShopKeeper);
    t.method("ExitShopKeeper", &ShopController::ExitShopKeeper);
    t.method("HideItems", &ShopController::HideItems);
    t.method("CreateExplosion", &ShopController::CreateExplosion);
    t.method("ApearItem", &ShopController::ApearItem);
}

void ShopController::onEnable() {
    // Each activation shows what is still listed; calls left from an earlier opening would show twice.
    cancelCalls("CreateExplosion");
    cancelCalls("ApearItem");
    engine::log::info("ShopController: the shop opens with " + std::to_string(itemsToShop.size()) + " goods");
    shopFinishedLoading = false;
    // The delayed calls carry no index: i counts the puffs and j the reveals, so both must restart
    // at zero with each opening.
    i = j = 0;
    delayExplo = 0;
    delayItem = 0.2f;
    shown_ = itemsToShop;
    // With three goods the puffs come at 0, 0.5 and 1 second, and the goods follow 0.2 later, at
    // 0.2, 0.7 and 1.2.
    for (size_t k = 0; k < shown_.size(); ++k) {
        callLater("CreateExplosion", delayExplo);
        delayExplo += kExplosionStep;
    }
    shopIsClosed = false;
    // With no goods no ApearItem() is queued, so nothing else would set the flag.
    if (shown_.empty()) shopFinishedLoading = true;
}

void ShopController::onDisable() {
    HideItems();
}

void ShopController::CreateExplosion() {
    const size_t at = static_cast<size_t>(i);
    // Queued before the early returns below, so a good without a place or a puff is still revealed
    // and j keeps pace with i.
    callLater("ApearItem", delayItem);
    ++i;
    if (at >= explosionPlaces.size() || !explosionPlaces[at]) {
        engine::log::error("ShopController: no place for good " + std::to_string(at) + " on '" + object().name() +
                           "'; it shows where it stands");
        return;
    }
    if (!apearingExplosion) return;
    engine::Object* puff =
        engine::instantiate(world(), apearingExplosion, explosionPlaces[at]->position(), engine::Quat::identity());
    if (!puff) return;
    if (auto* sound = puff->get<engine::SoundSource>()) sound->play();
}

void ShopController::ApearItem() {
    const size_t at = static_cast<size_t>(j);
    ++j;
    // A good already sold is skipped, but its turn still counts; otherwise j would not reach the
    // end and loading would not finish.
    if (at < shown_.size() && shown_[at] && !shown_[at]->pendingDestroy()) {
        engine::Object& good = *shown_[at];
        if (at < explosionPlaces.size() && explosionPlaces[at]) good.setPosition(explosionPlaces[at]->position());
        good.setOwnActive(true);
        engine::log::info("ShopController: " + good.name() + " is on show");
    }
    if (static_cast<size_t>(j) >= shown_.size()) {
        shopFinishedLoading = true;
        // Covers the case where the last good was sold while others were still waiting for their
        // turn: that sale's own check was turned down because loading had not finished.
        checkSoldOut();
    }
}

void ShopController::RemoveItemToShop(engine::Ref<engine::Object> _objectToRemove) {
    // A good sold before the others were all shown leaves the list too, or the stand could never sell out.
    itemsToShop.erase(std::remove(itemsToShop.begin(), itemsToShop.end(), _objectToRemove), itemsToShop.end());
    checkSoldOut();
}

void ShopController::checkSoldOut() {
    // Both the last sale and the last reveal can get here, so exitScheduled_ lets just one of them
    // queue the exit.
    if (!shopFinishedLoading || !itemsToShop.empty() || exitScheduled_ || freeShopKeeper) return;
    exitScheduled_ = true;
    engine::log::info("ShopController: sold out");
    callLater("ExitShopKeeper", kKeeperExitDelay);
}

void ShopController::ExitShopKeeper() {
    // Set before the keeper is looked up, so it holds even when there is none. From here on
    // CloseShopNShopKeeper() no longer counts the goods.
    freeShopKeeper = true;
    NPC* keeper = shopKeeper ? shopKeeper->get<NPC>() : nullptr;
    if (!keeper) {
        engine::log::warning("ShopController: the shop on '" + object().name() + "' has no keeper to release");
        return;
    }
    // A draw above 50 makes him vanish on the spot; 50 or less sends him pacing to and fro, with
    // the routine started on the keeper rather than on the stand.
    if (engine::Random::global().integer(0, 100) > 50) {
        keeper->ConversationEnded(true);
    } else {
        engine::log::info("ShopController: the keeper walks away");
        keeper->startRoutine(keeper->WalkAndChangeDirection());
    }
}

void ShopController::CloseShopNShopKeeper() {
    // Three goods and a keeper not yet released keep the shop open; two goods, or a released
    // keeper, let it close.
    if (itemsToShop.size() >= kGoodsToStayOpen && !freeShopKeeper) return;
    if (shopKeeper)
        if (NPC* keeper = shopKeeper->get<NPC>()) keeper->ConversationEnded(true);
    HideItems();
    shopIsClosed = true;
    engine::log::info("ShopController: the shop closes");
}

void ShopController::HideItems() {
    for (const engine::Ref<engine::Object>& good : itemsToShop) {
        if (!good) continue; // bought and gone
        // Caught per good, so one that fails to hide does not leave the rest on show.
        try {
            good->setOwnActive(false);
        } catch (const std::exception& e) {
            engine::log::error(std::string("ShopController: hiding a good failed: ") + e.what());
        }
    }
}

} // namespace game
