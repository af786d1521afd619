/*
 * Registers the shared music fields, then this class's own track and its arming flag, for scene
 * data.
 */
#include "game/presentation/audio/map03_demo_music_changer.hpp"

namespace game {

void Map03DemoMusicChanger::describe(engine::TypeBuilder<Map03DemoMusicChanger>& t) {
    describeMusic(t);
    t.field("map03DemoAllMusic", &Map03DemoMusicChanger::map03DemoAllMusic)
        .field("trolleyReady", &Map03DemoMusicChanger::trolleyReady);
}

} // namespace game
