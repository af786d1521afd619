#include "game/hero/controller/players_controller_serialize_fields.hpp"

#include "engine/data/asset_field.hpp"

namespace game {

void PlayersControllerSerializeFields::describe(engine::TypeBuilder<PlayersControllerSerializeFields>& t) {
    using H = PlayersControllerSerializeFields;
    t.field("itemsMenuCanvas", &H::itemsMenuCanvas)
        .field("radialItemsMenuCanvas", &H::radialItemsMenuCanvas)
        .field("itemMenuTimeToShow", &H::itemMenuTimeToShow)
        .field("trueDeadSkull", &H::trueDeadSkull)
        .field("deadBubbles", &H::deadBubbles)
        .field("skipping", &H::skipping)
        .field("SkippingBarFill", &H::SkippingBarFill)
        .field("skipIntroTimerLimit", &H::skipIntroTimerLimit)
        .field("bowAttackAnimator", &H::bowAttackAnimator)
        .field("bowAttackAnimatorNude", &H::bowAttackAnimatorNude)
        .field("bowHit", &H::bowHit)
        .field("bowHitWalking", &H::bowHitWalking)
        .field("dust", &H::dust)
        .field("dustBubles", &H::dustBubles)
        .field("electroSmoke", &H::electroSmoke)
        .field("noFriction", &H::noFriction)
        .field("fullFriction", &H::fullFriction)
        .field("impact1", &H::impact1)
        .field("impact2", &H::impact2)
        .field("impact3", &H::impact3)
        .field("bubblesFx", &H::bubblesFx)
        .field("fallingSword", &H::fallingSword)
        .field("fallingBow", &H::fallingBow)
        .field("fallingTorch", &H::fallingTorch)
        .field("fallingHammer", &H::fallingHammer)
        .field("fallingShield", &H::fallingShield);
}

} // namespace game
