#pragma once
// Registers the audio component classes under their data names.
namespace engine {

void registerAudioComponents();

} // namespace engine
