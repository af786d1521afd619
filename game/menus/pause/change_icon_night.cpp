/*
 * Polls two global flags each frame and swaps the image's sprite when their combined result
 * differs from the look last applied. Enabling applies the look at once and records the flags, so
 * later frames do work only after a flag has changed.
 */
#include "game/menus/pause/change_icon_night.hpp"

#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void ChangeIconNight::describe(engine::TypeBuilder<ChangeIconNight>& t) {
    t.field("nightIcon", &ChangeIconNight::nightIcon)
        .field("dayIcon", &ChangeIconNight::dayIcon)
        .method("ChangeNightIcon", &ChangeIconNight::ChangeNightIcon);
}

void ChangeIconNight::onEnable() {
    ChangeNightIcon();
    remember();
}

void ChangeIconNight::frame() {
    if (G::nightMode == previousNightMode && G::forceNightModeUI == previousForceNightIcon) return;
    ChangeNightIcon();
    remember();
}

void ChangeIconNight::remember() {
    previousNightMode = G::nightMode;
    previousForceNightIcon = G::forceNightModeUI;
}

void ChangeIconNight::ChangeNightIcon() {
    bool night = G::nightMode || G::forceNightModeUI;
    // If one flag goes off while the other comes on, night stays true and the sprite is not set
    // again.
    if (night == nightModeActive) return;
    auto* image = get<engine::ImageView>();
    // nightModeActive stays unchanged here, so the next flag change tries again, while remember()
    // in the callers keeps the warning from repeating every frame.
    if (!image) {
        engine::log::warning("ChangeIconNight: " + object().name() + " has no image");
        return;
    }
    image->setSprite(night ? nightIcon : dayIcon);
    nightModeActive = night;
}

} // namespace game
