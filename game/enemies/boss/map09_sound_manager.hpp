#pragma once
// The last map's music: the boss theme on entering the boss room, the credits theme, and the break
// theme after the false credits, each through the scene's sound manager.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/presentation/audio/sound.hpp"

namespace game {

class SoundManager;

class Map09SoundManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Map09SoundManager>& t);

    Sound creditsMusic;
    Sound bossMusic;
    Sound map09BreakMusic;
    engine::Ref<SoundManager> soundManager;

    void begin() override;

    void ChangeToBossMusic();
    void DelayNewSongBoss();
    void ChangeToCreditsMusic();
    void DelayNewSongCredits();
    void ChangeTomap09BreakMusic();
    void ChangeToCreditsMusicNow();

private:
    SoundManager* manager();
};

} // namespace game
