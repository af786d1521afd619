/*
 * Makes SoundSource known to the component registry under its own name.
 */
#include "engine/audio/audio_registration.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void registerAudioComponents() {
    registerComponent<SoundSource>("SoundSource");
}

} // namespace engine
