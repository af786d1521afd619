/*
 * The hero's touch sets activated, which HolyPickUpBehaviour reads, and starts the animation;
 * EndEffect later destroys this component's own object and leaves a parent alone.
 */
#include "game/level/pickups/holy_pick_up2.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void HolyPickUp2::describe(engine::TypeBuilder<HolyPickUp2>& t) {
    t.field("whatSoundToPlay", &HolyPickUp2::whatSoundToPlay);
    t.method("EndEffect", &HolyPickUp2::EndEffect);
}

void HolyPickUp2::begin() {
    animator = object().get<engine::StateAnimator>();
}

void HolyPickUp2::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    // The sound manager is looked up at the first touch only; if there is none, the pickup still
    // activates and animates, without sound.
    if (!activated) {
        soundManager = world().findFirst<SoundManager>();
        if (soundManager) soundManager->Play(whatSoundToPlay, false);
    }
    activated = true;
    if (animator) animator->setTriggerParam("Start");
}

void HolyPickUp2::EndEffect() {
    world().destroy(&object());
}

} // namespace game
