/*
 * Assigns one of two sprites held as fields to the quiver's view, through methods that describe
 * also registers by name.
 */
#include "game/hero/weapons/change_quiver.hpp"

#include "engine/data/asset_field.hpp"

namespace game {

void ChangeQuiver::describe(engine::TypeBuilder<ChangeQuiver>& t) {
    t.field("quiver", &ChangeQuiver::quiver)
        .field("quiverSpritePlunge", &ChangeQuiver::quiverSpritePlunge)
        .field("quiverSpriteArrow", &ChangeQuiver::quiverSpriteArrow);
    t.method("ChangeToArrow", &ChangeQuiver::ChangeToArrow).method("ChangeToPlunger", &ChangeQuiver::ChangeToPlunger);
}

void ChangeQuiver::ChangeToArrow() {
    // Without a quiver nothing happens; the sprite itself is assigned without a test for null.
    if (quiver) quiver->sprite = quiverSpriteArrow;
}

void ChangeQuiver::ChangeToPlunger() {
    if (quiver) quiver->sprite = quiverSpritePlunge;
}

} // namespace game
