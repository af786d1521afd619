#include "game/presentation/audio/sound.hpp"

#include <algorithm>

#include "engine/data/asset_field.hpp"
#include "engine/data/record_field.hpp"

namespace engine {

const FieldType& FieldTraits<game::Sound>::type() {
    // Volumes and pitches out of range are brought into it, as the sources would.
    static const FieldType& t =
        RecordFields<game::Sound>("Sound")
            .member("name", &game::Sound::name)
            .member("clip", &game::Sound::clip)
            .member("volume", &game::Sound::volume, [](float v) { return std::clamp(v, 0.0f, 1.0f); })
            .member("pitch", &game::Sound::pitch, [](float v) { return std::clamp(v, 0.1f, 3.0f); })
            .member("loop", &game::Sound::loop)
            .type();
    return t;
}

} // namespace engine
