/*
 * Fires the show trigger on the animator of Shroom and plays this object's own sound; whichever is
 * missing is skipped.
 */
#include "game/level/platforms/mushroom_behave.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void MushroomBehave::describe(engine::TypeBuilder<MushroomBehave>& t) {
    t.field("Shroom", &MushroomBehave::Shroom);
}

void MushroomBehave::begin() {
    if (Shroom) animator = Shroom->get<engine::StateAnimator>();
}

void MushroomBehave::triggerBegin(engine::Collider& other) {
    // Other objects do not use up the single showing, as the flag is set only after the tag test.
    if (once || !other.object().hasTag("PlayerOne")) return;
    once = true;
    if (animator) animator->setTriggerParam("show");
    if (auto* sound = get<engine::SoundSource>()) sound->play();
}

} // namespace game
