#pragma once
// The music of a trolley map that changes from the start.
#include "game/presentation/audio/trolley_music_changer.hpp"

namespace game {

class Map04BackgroundMusic : public TrolleyMusicChanger {
public:
    static void describe(engine::TypeBuilder<Map04BackgroundMusic>& t);

    Sound map04AllMusic;

protected:
    const Sound& allMusic() const override { return map04AllMusic; }
};

} // namespace game
