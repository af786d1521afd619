/*
 * Declares a scene component that gathers references to the doors, levers, rocks, camera points
 * and speech triggers of one map, together with the flags that record how far the fight has come.
 * The objects are held through engine::Ref handles, so the component points at parts of the scene
 * and does not contain them. Its public methods are separate steps with no return value, and they
 * share the fields below as their common state. The two private members serve those steps: one
 * reaches the boss's behavior, the other is a routine for the closing fade.
 */
#pragma once
// The director of the last map: the book's conversation and the false credits, the boss-room entry and
// the pre-fight talk that wakes the boss, the three rooms opened one by one by the boss's hits, the
// reboot of the fight after the hero's death, and the darkening before the real credits.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Object;
}

namespace game {

// These names appear below only as Ref arguments and as a pointer, so declarations are enough; a
// source file that calls into them needs their full headers.
class FinalBossBehavior;
class Map09SoundManager;
class PlayersController;
class SpeakDetector;

class Map09Manager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Map09Manager>& t);

    // Scene data.
    engine::Ref<engine::Object> finalCredits;
    engine::Ref<engine::Object> speakDetector;
    engine::Ref<engine::Object> platform;
    engine::Ref<engine::Object> boss;
    engine::Ref<SpeakDetector> speakDetectorAfterFakeCredits;
    engine::Ref<SpeakDetector> speakToBossBeforeFight;
    engine::Ref<engine::Object> speakDetectorFinal4Good;
    engine::Ref<engine::Object> hurtLever;
    engine::Ref<engine::Object> hurtLever2;
    engine::Ref<engine::Object> hurtLever3;
    engine::Ref<engine::Object> hurtBossObject1;
    engine::Ref<engine::Object> hurtBossObject2;
    engine::Ref<engine::Object> hurtBossObject3;
    engine::Ref<engine::Object> door1;
    engine::Ref<engine::Object> door2;
    engine::Ref<engine::Object> door3;
    engine::Ref<engine::Object> door1Shut;
    engine::Ref<engine::Object> door2Shut;
    engine::Ref<engine::Object> bossWaypoints;
    std::vector<engine::Ref<engine::Object>> bossRocks;
    engine::Ref<engine::Object> camToLookAt;
    // These two are bare coordinates, while camToLookAt is a scene object: moving that object in
    // the scene does not move them.
    engine::Vec2 camToLookAtPoint2{};
    engine::Vec2 camToLookAtPoint3{};
    engine::Ref<engine::Object> stopPlayerCam;
    engine::Ref<engine::Object> stopPlayerGoBack1;
    engine::Ref<engine::Object> stopPlayerGoBack2;
    engine::Ref<engine::Object> PreventPlayerGoBack;
    engine::Ref<engine::Object> lastShurikenThrower;
    engine::Ref<engine::Object> startAlreadyFighting;
    engine::Ref<engine::Object> lastCheckpoint;
    engine::Ref<engine::Object> canvasFadeOutEnding;

    // State.
    engine::Vec2 camStartingPos{};
    engine::Vec2 bossStartingPos{};
    engine::Vec2 startWaypointPos{};
    engine::Vec2 cameraTarget{};
    bool moveCameraToNextRoom = false;
    bool playerIsOnNextRoom = false;
    bool bossPhase2 = false;
    bool bossPhase3 = false;
    bool doCountedHit1 = false;
    bool doCountedHit2 = false;
    bool isdone = false;
    // The one flag here that starts true, so resetting every flag to false would not bring back
    // the starting state.
    bool activateBoss = true;
    bool alreadyFight = false;
    bool speakAfterFakeCredits = false;
    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;
    engine::Ref<Map09SoundManager> map09SoundManager;

    void begin() override;
    void frame() override;

    void ActivateSpeakDetector();
    void ActivateFakeCredits(bool creditsAreFake);
    void SpeakAfterFakeCredits();
    void ShowPlatforms();
    void RebootBossManager();
    void TranslateRocks(float xOffset);
    void RestoreRocksPos();
    void MoveCameraToNextRoom(engine::Vec2 target);
    void DeactivateFakeCredits();

private:
    // The const covers the manager alone; the caller still gets a pointer through which the boss
    // can be changed.
    FinalBossBehavior* bossBehavior() const;
    engine::Routine WaitForEndingFade();
};

} // namespace game
