#pragma once
// A good on the shop stand: the hero walks into it and, when his coins reach its price, pays (this map's
// coins first, then those carried over) and gets what it sells. Its label shows the price and, for
// arrows, plungers and bombs, the quantity.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Light;
class TextComponent;
} // namespace engine

namespace game {

class ShopController;
class WeaponController;

class ShopItem : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShopItem>& t);

    int _totalCoins = 0;
    bool everlasting = false;
    bool hammer = false;
    bool sword = false;
    bool bow = false;
    int arrowNum = 0;
    bool plunger = false;
    int plungerNum = 0;
    bool bomb = false;
    int bombNum = 0;
    bool torch = false;
    bool lamp = false;
    bool shield = false;
    float shieldingTime = 0;
    engine::Ref<WeaponController> wPController;
    engine::Ref<engine::Light> light2d;
    int price = 0;
    engine::Ref<engine::TextComponent> priceTXt;
    engine::Ref<engine::TextComponent> numeratorItem;
    engine::TemplateRef holyPickUpFx;
    engine::Ref<ShopController> shopController;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

private:
    // The good the stand lists: this component's grandparent (or the nearest there is).
    engine::Object& good() const;
    // Hands over what the first set kind flag names.
    void handOver();
    const char* kind() const;

    bool sold_ = false;
};

} // namespace game
