#pragma once
// The music of a trolley map that changes only once its arming trigger has been passed; before that the
// scene's own music plays on, whatever the trolley does.
#include "game/presentation/audio/trolley_music_changer.hpp"

namespace game {

class Map03DemoMusicChanger : public TrolleyMusicChanger {
public:
    static void describe(engine::TypeBuilder<Map03DemoMusicChanger>& t);

    Sound map03DemoAllMusic;
    bool trolleyReady = false;

protected:
    const Sound& allMusic() const override { return map03DemoAllMusic; }
    bool armed() const override { return trolleyReady; }
};

} // namespace game
