/*
 * Registers the shared music fields and this map's own track for scene data.
 */
#include "game/presentation/audio/map04_background_music.hpp"

namespace game {

void Map04BackgroundMusic::describe(engine::TypeBuilder<Map04BackgroundMusic>& t) {
    describeMusic(t);
    t.field("map04AllMusic", &Map04BackgroundMusic::map04AllMusic);
}

} // namespace game
