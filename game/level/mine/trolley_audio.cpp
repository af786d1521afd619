/*
 * Starts the trolley's looping sound or lets it run out, and records the requested state in
 * rolling for others to read.
 */
#include "game/level/mine/trolley_audio.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"

namespace game {

void TrolleyAudio::describe(engine::TypeBuilder<TrolleyAudio>& t) {
    t.field("trolleyMove", &TrolleyAudio::trolleyMove);
    t.method("RailwaySoundControl", &TrolleyAudio::RailwaySoundControl);
}

void TrolleyAudio::begin() {
    audioSource = get<engine::SoundSource>();
}

void TrolleyAudio::RailwaySoundControl(bool isTouchingRails) {
    if (!audioSource) audioSource = get<engine::SoundSource>();
    // Recorded before the source check, so the state stays right even without a sound source.
    // Repeated true calls would each call play() again; callers can consult rolling first.
    rolling = isTouchingRails;
    if (!audioSource) return;
    if (isTouchingRails) {
        audioSource->clip = trolleyMove;
        audioSource->play();
        audioSource->loop = true;
    } else {
        // The clip plays out.
        audioSource->loop = false;
    }
}

} // namespace game
