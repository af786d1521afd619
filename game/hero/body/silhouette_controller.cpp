/*
 * Pairs two sets of sprites by object name and copies the visibility of one to the other. begin()
 * builds the name map, which frame() then reads for each body sprite, so a silhouette added later
 * stays unpaired until begin() runs again. DisableSilhouette stops the copying.
 */
#include "game/hero/body/silhouette_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

void SilhouetteController::describe(engine::TypeBuilder<SilhouetteController>& t) {
    t.field("silhouettes", &SilhouetteController::silhouettes);
    t.field("normalSprites", &SilhouetteController::normalSprites);
    t.method("DisableSilhouette", &SilhouetteController::DisableSilhouette);
}

void SilhouetteController::begin() {
    silhouetteMap.clear();
    for (const SpriteRef& s : silhouettes) {
        if (!s) continue;
        // A second sprite of one name could never be told apart: the first keeps the name.
        if (!silhouetteMap.emplace(s->object().name(), s).second)
            engine::log::warning("SilhouetteController: two silhouette sprites named '" + s->object().name() + "'");
    }
}

void SilhouetteController::frame() {
    if (disableSilhouette) return;
    for (const SpriteRef& r : normalSprites)
        if (r) SpriteRendererHasChanged(*r, r->seenLastFrame());
}

void SilhouetteController::SpriteRendererHasChanged(engine::SpriteView& thisSpriteR, bool active) {
    auto it = silhouetteMap.find(thisSpriteR.object().name());
    // A body sprite without a silhouette of its name is normal and ignored.
    if (it == silhouetteMap.end() || !it->second) return;
    it->second->setEnabled(active);
}

void SilhouetteController::DisableSilhouette() {
    disableSilhouette = true;
    // The flag alone would freeze the silhouettes as frame() last set them, so one last pass hides
    // those whose body sprite was just seen.
    for (const SpriteRef& r : normalSprites)
        if (r && r->seenLastFrame()) SpriteRendererHasChanged(*r, false);
}

} // namespace game
