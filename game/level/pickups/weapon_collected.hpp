#pragma once
// A weapon or item lying in the level: the hero's first touch hands it to his inventory (the first
// flag set decides what it is) and plays its pickup animation.
#include <memory>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/light.hpp"

namespace game {

class WeaponController;

class WeaponCollected : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponCollected>& t);

    bool sword = false;
    bool hammer = false;
    bool epStatue = false;
    int epStatueNum = 3;
    bool bow = false;
    bool plunger = false;
    bool bomb = false;
    int bombNum = 3;
    bool torch = false;
    bool lamp = false;
    bool shield = false;
    bool theBook = false;
    float shieldingTime = 0;
    engine::TemplateRef pickupEffect;
    int numberOfArrowsOrPlungers = 0;
    engine::Ref<WeaponController> wPController;
    bool collected = false;
    engine::Ref<engine::StateAnimator> animator;
    std::shared_ptr<engine::AnimController> swordPickUpAnim;
    std::shared_ptr<engine::AnimController> bowPickUpAnim;
    engine::Ref<engine::Light> light2d;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

private:
    void HandOver();
};

} // namespace game
