/*
 * Fades a platform into view after the hero's first contact and counts it once as a secret.
 * collisionBegin sets revealPlatform, which nothing here clears, and frame then raises alpha until
 * it reaches 1. Until that contact the sprite keeps its own alpha, since frame returns before
 * writing it.
 */
#include "game/level/platforms/platform_hidden.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void PlatformHidden::describe(engine::TypeBuilder<PlatformHidden>& t) {
    t.field("alphaValue", &PlatformHidden::alphaValue);
    t.field("revealRate", &PlatformHidden::revealRate);
}

void PlatformHidden::begin() {
    soundManager = world().findFirst<SoundManager>();
    spriteRPlatform = object().get<engine::SpriteView>();
}

void PlatformHidden::collisionBegin(const engine::Collision& col) {
    if (!col.other || col.other->object().tag() != "PlayerOne") return;
    revealPlatform = true;
    // Later touches stop here, so the counter, the log line and the sound are not repeated.
    if (discovered) return;
    discovered = true;
    ++G::discoveredSecretsLvl;
    engine::log::info("'" + object().name() + "' is found under the hero's feet: a secret of the map");
    if (soundManager) soundManager->Play("secret1", false);
}

void PlatformHidden::frame() {
    if (!revealPlatform) return;
    // From 0 at a rate of 0.5, full alpha takes 2 s.
    alphaValue = std::min(1.0f, alphaValue + static_cast<float>(app().clock().frameDt()) * revealRate);
    if (spriteRPlatform) spriteRPlatform->color.a = alphaValue;
}

} // namespace game
