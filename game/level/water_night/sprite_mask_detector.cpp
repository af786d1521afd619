/*
 * Sets TorchIsRearAMask while this object's sprite overlaps a masked foreground sprite and clears
 * it on leaving.
 */
#include "game/level/water_night/sprite_mask_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mask_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

bool SpriteMaskDetector::IsMaskedForeground(const engine::Collider& other) {
    const engine::Object& o = other.object();
    const auto* sprite = o.get<engine::SpriteView>();
    return sprite && sprite->sortingLayer == "TOP" && o.get<engine::MaskView>();
}

void SpriteMaskDetector::triggerStay(engine::Collider& other) {
    const auto* own = get<engine::SpriteView>();
    // A disabled own sprite does not set the flag.
    if (IsMaskedForeground(other) && own && own->enabled()) G::TorchIsRearAMask = true;
}

void SpriteMaskDetector::triggerEnd(engine::Collider& other) {
    // Clears without looking at the own sprite, so the flag also falls if that was disabled
    // meanwhile. If another mask still overlaps, its next stay step sets the flag again.
    if (IsMaskedForeground(other)) G::TorchIsRearAMask = false;
}

} // namespace game
