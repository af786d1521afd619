/*
 * Two methods registered by name for the animation to call: one plays the sound named in
 * whatIsPickedUp, the other destroys the object.
 */
#include "game/level/pickups/pickupeffect.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void pickupeffect::describe(engine::TypeBuilder<pickupeffect>& t) {
    t.field("whatIsPickedUp", &pickupeffect::whatIsPickedUp);
    t.method("startSound", &pickupeffect::startSound);
    t.method("EndEffect", &pickupeffect::EndEffect);
}

void pickupeffect::startSound() {
    // Looked up when the sound is due, as there is no begin(); without a manager the effect stays
    // silent.
    soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play(whatIsPickedUp, false);
}

void pickupeffect::EndEffect() {
    world().destroy(&object());
}

} // namespace game
