#pragma once
// One named entry of the sound manager's list; also the record of a scene's music.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/ref.hpp"

namespace game {

struct Sound {
    std::string name;
    std::shared_ptr<engine::Clip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    engine::Ref<engine::SoundSource> source;
};

} // namespace game
