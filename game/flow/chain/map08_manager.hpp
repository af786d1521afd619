#pragma once
// The manager of map 8: stops the wall while the hero is dead, puts it back on respawn, and lets the
// statue be placed again when the map starts.
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MovingWallToRight;
class PlayersController;

class Map08Manager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Map08Manager>& t);

    engine::Ref<engine::ShakeEmitter> ImpulseSource;
    float shakeInterval = 1;
    float shakeTimer = 0;
    engine::Ref<MovingWallToRight> movingWall;
    engine::Vec2 originalWallPos{};
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> wallMovingSound;
    bool quakeStartPlayed = false;
    engine::Ref<PlayersController> playersController;
    bool deadAlready = false;
    bool restoredWall = false;

    void begin() override;
    void frame() override;

    void RestoreWall();
    void RestoreWallPosNow();
    void CameraShaker();
    void RestoreDeadAlready();

private:
    engine::Routine ClearRestoredWall();
};

} // namespace game
