#pragma once
// The per-scene holder of the objects and settings the hero controller copies on every scene load; it
// has no behaviour of its own.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class AnimController;
class Canvas;
class ImageView;
class Object;
class PhysicsMaterial;
} // namespace engine

// The one list of the scene-set fields the controller copies from the holder on every load, as
// X(type, name): it declares the members of both classes, binds the holder's fields and makes the copy.
// The clip names bowHit and bowHitWalking name the bow shot, standing and walking.
#define PLAYERS_CONTROLLER_SCENE_FIELDS(X)                                                                             \
    X(engine::Ref<engine::Canvas>, itemsMenuCanvas)                                                                    \
    X(engine::Ref<engine::Canvas>, radialItemsMenuCanvas)                                                              \
    X(float, itemMenuTimeToShow)                                                                                       \
    X(engine::TemplateRef, trueDeadSkull)                                                                              \
    X(engine::TemplateRef, deadBubbles)                                                                                \
    X(engine::Ref<engine::Object>, skipping)                                                                           \
    X(engine::Ref<engine::ImageView>, SkippingBarFill)                                                                 \
    X(float, skipIntroTimerLimit)                                                                                      \
    X(std::shared_ptr<engine::AnimController>, bowAttackAnimator)                                                      \
    X(std::shared_ptr<engine::AnimController>, bowAttackAnimatorNude)                                                  \
    X(std::string, bowHit)                                                                                             \
    X(std::string, bowHitWalking)                                                                                      \
    X(engine::TemplateRef, dust)                                                                                       \
    X(engine::TemplateRef, dustBubles)                                                                                 \
    X(engine::TemplateRef, electroSmoke)                                                                               \
    X(std::shared_ptr<engine::PhysicsMaterial>, noFriction)                                                            \
    X(std::shared_ptr<engine::PhysicsMaterial>, fullFriction)                                                          \
    X(engine::TemplateRef, impact1)                                                                                    \
    X(engine::TemplateRef, impact2)                                                                                    \
    X(engine::TemplateRef, impact3)                                                                                    \
    X(engine::TemplateRef, fallingSword)                                                                               \
    X(engine::TemplateRef, fallingBow)                                                                                 \
    X(engine::TemplateRef, fallingTorch)                                                                               \
    X(engine::TemplateRef, fallingHammer)                                                                              \
    X(engine::TemplateRef, fallingShield)

// Declares one field of the list, value-initialised.
#define PLAYERS_CONTROLLER_DECLARE_FIELD(type, name) type name{};

namespace game {

class PlayersControllerSerializeFields : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayersControllerSerializeFields>& t);

    PLAYERS_CONTROLLER_SCENE_FIELDS(PLAYERS_CONTROLLER_DECLARE_FIELD)
    // Set by the scene, never copied by the controller.
    engine::TemplateRef bubblesFx;
};

} // namespace game
