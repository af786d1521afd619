#pragma once
// What the torch in hand and the torch on the back share: going out when wet, the lighting sounds and
// the lit or unlit look of the sprite.
#include <memory>

namespace engine {
class Component;
class Material;
class SpriteView;
class TemplateRef;
} // namespace engine

namespace game {

class SoundManager;

namespace torch_flame {

// A wet torch that still burns goes out: the flag is cleared and a smoke puff rises from the torch.
void putOutWhenWet(engine::Component& torch, const engine::TemplateRef& smoke);
// The click of lighting or putting out, and the crackle started or stopped with it.
void playLighting(SoundManager* sounds, bool on);
// Sets the sprite's material when it differs.
void showMaterial(engine::SpriteView* sprite, const std::shared_ptr<engine::Material>& material);

} // namespace torch_flame
} // namespace game
