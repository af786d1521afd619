/*
 * Copies the picture and both flips from the parent's sprite view to this object's own, once
 * begin() has found the two views.
 */
#include "game/level/scenery/synch_sillouette.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void SynchSillouette::begin() {
    engine::Object* parent = object().parent();
    // Having no parent counts the same as a parent without a sprite view: both end in the error
    // below, and the component turns itself off.
    parentSpriteRenderer = parent ? parent->get<engine::SpriteView>() : nullptr;
    silhouetteSpriteRenderer = get<engine::SpriteView>();
    if (!parentSpriteRenderer || !silhouetteSpriteRenderer) {
        engine::log::error("Falta un SpriteRenderer en el padre o en este objeto.");
        setEnabled(false);
    }
}

void SynchSillouette::lateFrame() {
    if (!parentSpriteRenderer || !silhouetteSpriteRenderer) return;
    silhouetteSpriteRenderer->sprite = parentSpriteRenderer->sprite;
    silhouetteSpriteRenderer->flipX = parentSpriteRenderer->flipX;
    silhouetteSpriteRenderer->flipY = parentSpriteRenderer->flipY;
}

} // namespace game
