/*
 * Plays the source on this object when "PlayerOne" meets it, by solid collision or by trigger;
 * both callbacks end in the same test. The source and the hatch are looked up once at begin, and
 * if either is absent the object stays silent.
 */
#include "game/presentation/audio/hatch_sound.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/level/doors_traps/hatch.hpp"

namespace game {

void HatchSound::describe(engine::TypeBuilder<HatchSound>&) {}

void HatchSound::begin() {
    audioSource = get<engine::SoundSource>();
    hatch = findInParents<Hatch>();
}

void HatchSound::collisionBegin(const engine::Collision& collision) {
    if (collision.otherObject) touched(*collision.otherObject);
}

void HatchSound::triggerBegin(engine::Collider& other) {
    touched(other.object());
}

void HatchSound::touched(const engine::Object& other) {
    if (other.tag() != "PlayerOne" || !hatch || hatch->blockMoving || !audioSource) return;
    audioSource->play();
}

} // namespace game
