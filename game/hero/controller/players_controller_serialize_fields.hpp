#pragma once
// The per-scene holder of the objects and settings the hero controller copies on every scene load; it
// has no behaviour of its own.
#include <memory>
#include <string>

#include "engine/anim/anim_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"

namespace game {

class PlayersControllerSerializeFields : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayersControllerSerializeFields>& t);

    engine::Ref<engine::Canvas> itemsMenuCanvas;
    engine::Ref<engine::Canvas> radialItemsMenuCanvas;
    float itemMenuTimeToShow = 0;
    engine::TemplateRef trueDeadSkull;
    engine::TemplateRef deadBubbles;
    engine::Ref<engine::Object> skipping;
    engine::Ref<engine::ImageView> SkippingBarFill;
    float skipIntroTimerLimit = 0;
    std::shared_ptr<engine::AnimController> bowAttackAnimator;
    std::shared_ptr<engine::AnimController> bowAttackAnimatorNude;
    // Clip names of the bow shot, standing and walking.
    std::string bowHit;
    std::string bowHitWalking;
    engine::TemplateRef dust;
    engine::TemplateRef dustBubles;
    engine::TemplateRef electroSmoke;
    std::shared_ptr<engine::PhysicsMaterial> noFriction;
    std::shared_ptr<engine::PhysicsMaterial> fullFriction;
    engine::TemplateRef impact1;
    engine::TemplateRef impact2;
    engine::TemplateRef impact3;
    // Never copied by the controller.
    engine::TemplateRef bubblesFx;
    engine::TemplateRef fallingSword;
    engine::TemplateRef fallingBow;
    engine::TemplateRef fallingTorch;
    engine::TemplateRef fallingHammer;
    engine::TemplateRef fallingShield;
};

} // namespace game
