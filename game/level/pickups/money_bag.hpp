#pragma once
// A bag of coins: its whole amount at one touch, then it is gone.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class SoundManager;

class MoneyBag : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MoneyBag>& t);

    int moneyAmount = 0;
    engine::TemplateRef pickupEffect;
    engine::Ref<SoundManager> soundManager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
