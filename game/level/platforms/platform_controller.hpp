#pragma once
// The scene's platform restorer: brings vanished platforms back after a while and, on every respawn,
// levels the tilting platforms and stops their turning.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GameManager;

class PlatformController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformController>& t);

    // Seconds a vanished platform stays away.
    static constexpr double kShowDelay = 2.0;

    engine::Ref<GameManager> gM;

    void begin() override;

    // Shows `platform` again after the delay; the wait runs here, on an object that stays active.
    void ShowPlatform(engine::Ref<engine::Object> platform);
    engine::Routine ShowCourutine(engine::Ref<engine::Object> platform);
    // Every active tilting platform: level and still again, still free to tilt.
    void RestorePlatformRot();
};

} // namespace game
