/*
 * Trigger callbacks record whether the hero is inside and set toggleWall; frame() then moves one
 * alpha shared by the whole cover towards 0 or 1 and clears toggleWall at the limit. Leaving
 * halfway through a fade turns it round from the current alpha, without a jump.
 */
#include "game/level/pickups/hidden_map.hpp"

#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void HiddenMap::describe(engine::TypeBuilder<HiddenMap>& t) {
    t.field("wallElements", &HiddenMap::wallElements);
    t.field("alphaValue", &HiddenMap::alphaValue);
    t.field("disapearRate", &HiddenMap::disapearRate);
}

void HiddenMap::begin() {
    soundManager = world().findFirst<SoundManager>();
}

void HiddenMap::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    playerEntered = true;
    toggleWall = true;
    // Each entry restarts the fade, but the secret counter, the log line and the sound below run
    // once per component.
    if (discovered) return;
    discovered = true;
    ++G::discoveredSecretsLvl;
    engine::log::info("The hero finds the hidden room '" + object().name() + "' (secret " +
                      std::to_string(G::discoveredSecretsLvl) + " of " + std::to_string(G::totalSecretsLvl) + ")");
    if (soundManager) soundManager->Play("secret1", false);
}

void HiddenMap::triggerEnd(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    playerEntered = false;
    toggleWall = true;
}

void HiddenMap::frame() {
    if (!toggleWall) return;
    // With a disapearRate of 0.5 and a frame of 0.02 s, alpha changes by 0.01, so a full fade
    // takes 2 s.
    const float d = static_cast<float>(app().clock().frameDt()) * disapearRate;
    if (playerEntered) {
        alphaValue -= d;
        if (alphaValue <= 0) {
            alphaValue = 0;
            toggleWall = false;
        }
    } else {
        alphaValue += d;
        if (alphaValue >= 1) {
            alphaValue = 1;
            toggleWall = false;
        }
    }
    // Runs even on the frame that clears toggleWall, so the cover ends at exactly 0 or 1.
    ApplyAlpha();
}

void HiddenMap::ApplyAlpha() {
    for (const auto& element : wallElements) {
        if (!element) continue;
        // The sprite comes first: an element with both views has only its sprite faded.
        if (auto* sprite = element->get<engine::SpriteView>())
            sprite->color.a = alphaValue;
        else if (auto* shape = element->get<engine::ShapeView>())
            shape->color.a = alphaValue;
    }
}

} // namespace game
