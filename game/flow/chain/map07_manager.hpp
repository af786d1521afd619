#pragma once
// The manager of map 7: plays the end of the lava run (the quake, the shake, the falling background
// rocks, the lava rising for good, the hero's input off) and puts the run back to its start on each
// respawn.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class FallingBGRocksSpawner;
class GameManager;
class PlatformLavaFall;
class PlatLavaStarterDetector;
class PlayersController;

class Map07Manager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Map07Manager>& t);

    engine::Ref<engine::Object> platfall;
    engine::Vec3 originalPlatPos{};
    engine::Ref<PlayersController> playersController;
    bool deadAlready = false;
    std::vector<engine::Ref<PlatformLavaFall>> platformsLavaFall;
    engine::Ref<engine::ShakeEmitter> ImpulseSource;
    float shakeInterval = 1;
    float shakeTimer = 0;
    engine::Ref<engine::Object> upperRocks;
    engine::Ref<engine::Object> upperLimit;
    engine::Ref<FallingBGRocksSpawner> fallingBGRocksSpawner;
    engine::Ref<engine::Object> lava;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> quakeStart;
    std::shared_ptr<engine::Clip> quakeLoop;
    bool quakeStartPlayed = false;
    std::vector<engine::Ref<PlatLavaStarterDetector>> platsLavaDet;
    bool finished = false;
    engine::Ref<GameManager> gM;
    engine::Ref<engine::Object> GroundGateLava;
    engine::Vec2 GroundGateLavaPosOpen{};
    engine::Vec2 GroundGateLavaPosClosed{};

    void begin() override;
    void frame() override;

    void CheckAudio();
    void CameraShaker();
    void RestoreLavaAndPlatsNow();
    void RestoreLavaAndPlats();
    void DelayedRestore();
    void GetAndEraseRemainingPlatFalls();
    void RestoreDeadAlready();

private:
    bool finishLogged_ = false;
};

} // namespace game
