#pragma once
// The darkness of a night map: while the hero has no light, souls gather around him one after another
// (the first after 5 s, then one every 2 s) and the fifth kills him, god mode or not. Light coming back
// scatters them and fades the night sounds; a conversation only halts the count.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class GameManager;
class PlayerOneScript;
class SoundManager;

class SoulTimerController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SoulTimerController>& t);

    static constexpr int kSoulsToKill = 5;
    // The grace before a run's first soul, and the wait before each soul.
    static constexpr double kGraceSeconds = 3;
    static constexpr double kSoulSeconds = 2;
    // A cancelled soul's trails.
    static constexpr float kCancelledTrailLifetime = 0.1f;
    static constexpr float kCancelledTrailRatio = 0.3f;
    static inline const std::array<std::string, 3> kNightSounds{"soulTimerWhishpers", "ghostBreath1", "violinSuspense"};

    engine::TemplateRef soulTimer;
    engine::TemplateRef playerSoulsForceField;
    bool soulActivated = false;
    engine::Ref<PlayerOneScript> playerOneScript;
    engine::Ref<SoundManager> soundManager;
    bool playerHasLight = false;
    std::array<engine::Ref<engine::Object>, kSoulsToKill> souls{};
    engine::Ref<GameManager> gM;
    int instantiatedSouls = 0;

    void begin() override;
    void frame() override;

    void PreparePlayer();
    engine::Routine SpawnSouls();
    void CancelSouls();

private:
    engine::RoutineHandle run_;
    void stopRun();
    void setNightVolumes(bool fadeout, float volume);
};

} // namespace game
