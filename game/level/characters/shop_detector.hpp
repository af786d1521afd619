#pragma once
// The trigger in front of the shop: any contact opens the stand with its keeper.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ShopDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShopDetector>& t);

    engine::Ref<engine::Object> actualShop;
    engine::Ref<engine::Object> shopKeeperNPC;

    void triggerBegin(engine::Collider& other) override;

    void ShowStore();
};

} // namespace game
