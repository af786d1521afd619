#pragma once
// One named entry of the sound manager's list; also the record of a scene's music. Scene data writes it
// as {"name": "menuPress", "clip": {"asset": "Audio/menuPress"}, "volume": 1, "pitch": 1, "loop": false};
// the source is made by the sound manager and never comes from data.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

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

namespace engine {

template <> struct FieldTraits<game::Sound> { static const FieldType& type(); };

} // namespace engine
