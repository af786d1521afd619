/*
 * Torch behaviour kept in free functions with no state of their own: whether the torch burns and
 * is wet lives in game-wide flags, and callers hand in the torch, sounds and sprite to act on.
 */
#include "game/hero/lights/torch_flame.hpp"

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game::torch_flame {

using G = GlobalVarsInGame;

namespace {
constexpr float kSmokeRise = 0.2f;
}

void putOutWhenWet(engine::Component& torch, const engine::TemplateRef& smoke) {
    if (!G::torchIsWet || !G::torchIsOn) return;
    // Cleared before the smoke is made, so repeated calls while the torch is wet give one puff,
    // and a torch without a smoke template still goes out.
    G::torchIsOn = false;
    if (!smoke) return;
    const engine::Vec3 at = torch.object().position();
    engine::instantiate(torch.world(), smoke, engine::Vec3{at.x, at.y + kSmokeRise, 0}, engine::Quat{});
}

void playLighting(SoundManager* sounds, bool on) {
    if (!sounds) return;
    sounds->Play("torchOnOffAndHit", false);
    sounds->Play("torchCracker", !on);
}

void showMaterial(engine::SpriteView* sprite, const std::shared_ptr<engine::Material>& material) {
    if (sprite && material && sprite->material != material) sprite->material = material;
}

} // namespace game::torch_flame
