#pragma once
// The shop stand: inactive until it is opened, then it shows its goods one after another, each after a
// puff at its place (half a second apart). A bought good leaves the list; once every good has been shown
// and none is left the keeper is released. When the keeper leaves the view while few goods remain, he
// vanishes and the stand closes with its goods hidden.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class ShopController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShopController>& t);

    engine::TemplateRef apearingExplosion;
    std::vector<engine::Ref<engine::Object>> itemsToShop;
    std::vector<engine::Ref<engine::Object>> explosionPlaces;
    bool shopIsClosed = false;
    int i = 0;
    int j = 0;
    float delayExplo = 0;
    float delayItem = 0.2f;
    engine::Ref<engine::Object> shopKeeper;
    bool freeShopKeeper = false;
    bool shopFinishedLoading = false;

    void onEnable() override;
    void onDisable() override;

    void RemoveItemToShop(engine::Ref<engine::Object> _objectToRemove);
    void CloseShopNShopKeeper();
    void ExitShopKeeper();
    void HideItems();
    void CreateExplosion();
    void ApearItem();

private:
    // Sold out: nothing left once every good has been shown; the keeper goes half a second later.
    void checkSoldOut();

    // The goods in display order as they stood at the opening: the list itself shrinks with each sale,
    // which must not move the goods still waiting for their turn.
    std::vector<engine::Ref<engine::Object>> shown_;
    bool exitScheduled_ = false;
};

} // namespace game
