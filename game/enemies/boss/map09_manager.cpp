/*
 * Drives the boss map by polling: each frame compares the boss's hitCount and isDead with one-shot
 * flags and changes the scene once per step. A counted hit opens a door, moves the waypoints on
 * and starts the camera glide; the matching bossPhase flag, once raised, closes the room behind
 * the hero and sets up the next heavy object, lever and rocks. Positions saved in begin() let
 * RebootBossManager put the map back. The credits methods form a separate path, in which real
 * credits wait for a screen fade and fake ones start at once.
 */
#include "game/enemies/boss/map09_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "game/enemies/boss/boss_rocks_behav.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"
#include "game/enemies/boss/map09_sound_manager.hpp"
#include "game/flow/chain/final_credits_manager.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/text/conversations/speak_detector.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// How far the boss's waypoints move on at the first and the second counted hit: the rooms' spacing.
constexpr float kRoom2Shift = 25;
// Added on top of the first shift, so in room 3 the waypoints stand 25 + 24 = 49 from their start.
constexpr float kRoom3Shift = 24;
// The rooms' rocks move on by this much (their home ends twice as far).
constexpr float kRockShift = 10;
// The look-at point closes this fraction of its gap per second, and stops this close to its target.
constexpr float kCameraRate = 0.2f;
// The glide slows as it nears its target and would never quite reach it, so arrival needs a
// tolerance. Closing a gap of 25 to 0.1 at this rate takes about 28 s.
constexpr float kCameraArrive = 0.1f;
constexpr float kEndingMusicFade = 0.1f;

// Like the helpers below, skips an empty reference, so a scene object left unassigned only loses
// its own step.
void setActive(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->setOwnActive(on);
}

void openDoor(const engine::Ref<engine::Object>& o, bool open) {
    if (!o) return;
    if (auto* door = o->get<AutomaticDoor>()) {
        if (open)
            door->OpenTheDoor();
        else
            door->CloseTheDoor();
    }
}

void moveX(const engine::Ref<engine::Object>& o, float dx) {
    if (!o) return;
    engine::Vec3 p = o->position();
    p.x += dx;
    o->setPosition(p);
}

// Moves in the plane only and keeps the object's depth.
void place(const engine::Ref<engine::Object>& o, engine::Vec2 at) {
    if (!o) return;
    o->setPosition({at.x, at.y, o->position().z});
}
} // namespace

void Map09Manager::describe(engine::TypeBuilder<Map09Manager>& t) {
    using M = Map09Manager;
    t.field("finalCredits", &M::finalCredits)
        .field("speakDetector", &M::speakDetector)
        .field("platform", &M::platform)
        .field("boss", &M::boss)
        .field("speakDetectorAfterFakeCredits", &M::speakDetectorAfterFakeCredits)
        .field("speakToBossBeforeFight", &M::speakToBossBeforeFight)
        .field("speakDetectorFinal4Good", &M::speakDetectorFinal4Good)
        .field("hurtLever", &M::hurtLever)
        .field("hurtLever2", &M::hurtLever2)
        .field("hurtLever3", &M::hurtLever3)
        .field("hurtBossObject1", &M::hurtBossObject1)
        .field("hurtBossObject2", &M::hurtBossObject2)
        .field("hurtBossObject3", &M::hurtBossObject3)
        .field("door1", &M::door1)
        .field("door2", &M::door2)
        .field("door3", &M::door3)
        .field("door1Shut", &M::door1Shut)
        .field("door2Shut", &M::door2Shut)
        .field("bossWaypoints", &M::bossWaypoints)
        .field("bossRocks", &M::bossRocks)
        .field("camToLookAt", &M::camToLookAt)
        .field("camToLookAtPoint2", &M::camToLookAtPoint2)
        .field("camToLookAtPoint3", &M::camToLookAtPoint3)
        .field("stopPlayerCam", &M::stopPlayerCam)
        .field("stopPlayerGoBack1", &M::stopPlayerGoBack1)
        .field("stopPlayerGoBack2", &M::stopPlayerGoBack2)
        .field("PreventPlayerGoBack", &M::PreventPlayerGoBack)
        .field("lastShurikenThrower", &M::lastShurikenThrower)
        .field("startAlreadyFighting", &M::startAlreadyFighting)
        .field("lastCheckpoint", &M::lastCheckpoint)
        .field("canvasFadeOutEnding", &M::canvasFadeOutEnding);
    t.method("ActivateSpeakDetector", &M::ActivateSpeakDetector)
        .method("ActivateFakeCredits", &M::ActivateFakeCredits)
        .method("SpeakAfterFakeCredits", &M::SpeakAfterFakeCredits)
        .method("ShowPlatforms", &M::ShowPlatforms)
        .method("RebootBossManager", &M::RebootBossManager)
        .method("TranslateRocks", &M::TranslateRocks)
        .method("RestoreRocksPos", &M::RestoreRocksPos)
        .method("DeactivateFakeCredits", &M::DeactivateFakeCredits);
}

void Map09Manager::begin() {
    if (auto body = world().findFirst<PlayerOneScript>()) player = engine::Ref<engine::Object>(body->object());
    map09SoundManager = world().findFirst<Map09SoundManager>(true);
    playersController = world().findFirst<PlayersController>(true);
    // The start positions have to be read before a hit or a phase moves anything, since
    // RebootBossManager treats them as the untouched layout.
    if (bossWaypoints) startWaypointPos = bossWaypoints->position().xy();
    if (boss) bossStartingPos = boss->position().xy();
    if (camToLookAt) camStartingPos = camToLookAt->position().xy();
    cameraTarget = camStartingPos;
    // frame() sets this global at the first counted hit, so a hero who dies before landing one
    // starts at the map's usual place.
    if (!G::alreadyFightingBoss) return;
    // The fight had begun in this run: the map starts at the boss room, with its checkpoint lit.
    if (player && startAlreadyFighting) place(player, startAlreadyFighting->position().xy());
    if (lastCheckpoint)
        if (auto* cp = lastCheckpoint->get<CheckPoint>()) cp->ActivateCheckPoint();
    setActive(PreventPlayerGoBack, true);
    engine::log::info("Map09: the fight had begun; the hero starts at the boss room");
}

// Gives null when the boss or its behaviour is absent, so callers test the result before use.
FinalBossBehavior* Map09Manager::bossBehavior() const {
    return boss ? boss->get<FinalBossBehavior>() : nullptr;
}

// The steps rely on one-shot flags because hitCount keeps its value for many frames; without them
// a door would be reopened and the waypoints shifted again on each pass.
void Map09Manager::frame() {
    FinalBossBehavior* fb = bossBehavior();
    if (speakAfterFakeCredits && finalCredits) {
        auto* group = finalCredits->get<engine::CanvasAlpha>();
        // The talk starts only when alpha is exactly 0, so the credits' fade has to end on that
        // value and not just near it.
        if (group && group->alpha == 0) {
            if (speakDetectorAfterFakeCredits) speakDetectorAfterFakeCredits->StartConversation();
            speakAfterFakeCredits = false;
        }
    }
    // Holds the fight back until the opening conversation is no longer live. With no conversation
    // assigned, the fight starts on the next frame.
    if (activateBoss && !(speakToBossBeforeFight && speakToBossBeforeFight->live())) {
        if (fb) fb->setEnabled(true);
        setActive(hurtLever, true);
        activateBoss = false;
        engine::log::info("Map09: the fight begins");
    }
    if (fb && fb->hitCount == 1 && !doCountedHit1) {
        // Read by begin() to put the hero at the boss room when the map starts again.
        G::alreadyFightingBoss = true;
        setActive(stopPlayerCam, true);
        doCountedHit1 = true;
        alreadyFight = true;
        setActive(hurtLever, false);
        openDoor(door1, true);
        cameraTarget = camToLookAtPoint2;
        moveCameraToNextRoom = true;
        // The boss patrols by waypoint, so moving them is what draws him towards the next room
        // while playerIsOnNextRoom is set.
        moveX(bossWaypoints, kRoom2Shift);
        engine::log::info("Map09: first hit; the door to room 2 opens");
    }
    if (bossPhase2) {
        setActive(stopPlayerGoBack1, true);
        // Clearing this flag lets FinalBossBehavior::frame go back to chasing and striking.
        playerIsOnNextRoom = false;
        bossPhase2 = false;
        // The used heavy object makes way for the one in this room; its lever comes on last, when
        // the rest is in place.
        setActive(hurtBossObject1, false);
        setActive(hurtBossObject2, true);
        openDoor(door1Shut, false);
        TranslateRocks(kRockShift);
        setActive(hurtLever2, true);
        engine::log::info("Map09: the fight moves to room 2");
    }
    if (fb && fb->hitCount == 2 && !doCountedHit2) {
        doCountedHit2 = true;
        setActive(hurtLever2, false);
        openDoor(door2, true);
        cameraTarget = camToLookAtPoint3;
        moveCameraToNextRoom = true;
        MoveCameraToNextRoom(cameraTarget);
        moveX(bossWaypoints, kRoom3Shift);
        engine::log::info("Map09: second hit; the door to room 3 opens");
    }
    // Same sequence as phase 2, one room further: the way back is blocked, then the third heavy
    // object, rocks and lever are made ready.
    if (bossPhase3) {
        setActive(stopPlayerGoBack2, true);
        playerIsOnNextRoom = false;
        setActive(hurtBossObject2, false);
        setActive(hurtBossObject3, true);
        bossPhase3 = false;
        openDoor(door2Shut, false);
        TranslateRocks(kRockShift);
        setActive(hurtLever3, true);
        engine::log::info("Map09: the fight moves to room 3");
    }
    // With the default maxHitsToDie of 3 the third counted hit leads here. The test is on isDead
    // and not on the count, so a different limit still opens the last door at the right time.
    if (fb && fb->isDead && !isdone) {
        isdone = true;
        setActive(hurtLever3, false);
        openDoor(door3, true);
        setActive(speakDetectorFinal4Good, true);
        setActive(lastShurikenThrower, false);
        engine::log::info("Map09: the boss is beaten; the last door opens");
    }
    if (moveCameraToNextRoom) MoveCameraToNextRoom(cameraTarget);
}

void Map09Manager::MoveCameraToNextRoom(engine::Vec2 target) {
    if (!camToLookAt) {
        // With nothing to move, the request is dropped; otherwise frame() would repeat it for
        // good.
        moveCameraToNextRoom = false;
        return;
    }
    const engine::Vec2 at = camToLookAt->position().xy();
    // A frame of 0.02 s gives 0.004, so a gap of 25 shrinks by 0.1 in that step. The upper limit
    // keeps a very long frame from carrying the point past its target.
    const float f = std::clamp(static_cast<float>(world().clock().frameDt()) * kCameraRate, 0.0f, 1.0f);
    const engine::Vec2 next = at + (target - at) * f;
    place(camToLookAt, next);
    if ((target - next).length() < kCameraArrive) moveCameraToNextRoom = false;
}

void Map09Manager::ActivateSpeakDetector() {
    setActive(speakDetector, true);
    engine::log::info("Map09: the book is taken; its conversation waits");
}

// Takes the controls away in both cases, then splits. Fake credits roll and change the music in
// this call; real ones first darken the screen and fade the sound, and WaitForEndingFade does the
// rest.
void Map09Manager::ActivateFakeCredits(bool creditsAreFake) {
    if (!playersController) playersController = world().findFirst<PlayersController>(true);
    if (playersController) playersController->DisableInGameInputButMenus();
    if (!map09SoundManager) map09SoundManager = world().findFirst<Map09SoundManager>(true);
    FinalCreditsManager* credits = finalCredits ? finalCredits->get<FinalCreditsManager>() : nullptr;
    // A missing credits manager is logged but does not stop the sequence, so the fades and the
    // music change still happen.
    if (!credits) engine::log::error("Map09Manager: no FinalCreditsManager on finalCredits; no credits roll");
    if (creditsAreFake) {
        if (credits) {
            credits->fakeCreditsActive = true;
            credits->ActivateFakeCredits(true);
        }
        if (map09SoundManager) map09SoundManager->ChangeToCreditsMusic();
        return;
    }
    FadeCanvas* fade = canvasFadeOutEnding ? canvasFadeOutEnding->get<FadeCanvas>() : nullptr;
    if (fade) fade->ShowUI();
    if (auto sm = world().findFirst<SoundManager>(true)) sm->FadeOut(kEndingMusicFade);
    engine::log::info("Map09: the screen darkens before the credits");
    startRoutine(WaitForEndingFade());
}

engine::Routine Map09Manager::WaitForEndingFade() {
    engine::Ref<FadeCanvas> fade = canvasFadeOutEnding ? canvasFadeOutEnding->get<FadeCanvas>() : nullptr;
    // Without the fade canvas there is nothing to wait for.
    co_await engine::until([fade] { return !fade || fade->IsFadeComplete; });
    // Looked up after the wait and not carried across it, so the pointer is fresh when it is used.
    FinalCreditsManager* credits = finalCredits ? finalCredits->get<FinalCreditsManager>() : nullptr;
    if (credits) {
        credits->fakeCreditsActive = false;
        credits->ActivateFakeCredits(false);
    }
    if (map09SoundManager) map09SoundManager->ChangeToCreditsMusic();
}

// Only leaves a request; frame() starts the conversation once the credits canvas has turned fully
// transparent.
void Map09Manager::SpeakAfterFakeCredits() {
    speakAfterFakeCredits = true;
}

void Map09Manager::ShowPlatforms() {
    setActive(platform, true);
    engine::log::info("Map09: the platforms appear");
}

// Puts the map back to the start of the fight but leaves the boss's own state alone.
// FinalBossBehavior::RebootBoss has to clear hitCount and isDead before the next frame(), or the
// cleared one-shot flags let the old hit or death trigger its step again.
void Map09Manager::RebootBossManager() {
    doCountedHit1 = doCountedHit2 = bossPhase2 = bossPhase3 = isdone = playerIsOnNextRoom = false;
    setActive(speakDetectorFinal4Good, false);
    place(bossWaypoints, startWaypointPos);
    setActive(stopPlayerCam, false);
    openDoor(door1, false);
    // The doors named Shut work the other way round: they stand open at the start and close behind
    // the hero when a phase begins.
    openDoor(door1Shut, true);
    openDoor(door2, false);
    openDoor(door2Shut, true);
    openDoor(door3, false);
    place(camToLookAt, camStartingPos);
    // Ends a glide still under way: the next step finds a gap of 0, below the tolerance, and
    // clears moveCameraToNextRoom.
    if (camToLookAt) cameraTarget = camToLookAt->position().xy();
    place(boss, bossStartingPos);
    setActive(hurtLever, true);
    setActive(hurtLever2, true);
    setActive(hurtLever3, true);
    // Only the first room's heavy object is on at the start; the phase steps bring in the other
    // two.
    setActive(hurtBossObject1, true);
    setActive(hurtBossObject2, false);
    setActive(hurtBossObject3, false);
    RestoreRocksPos();
    setActive(stopPlayerGoBack1, false);
    setActive(stopPlayerGoBack2, false);
    engine::log::info("Map09: the fight starts over");
}

void Map09Manager::TranslateRocks(float xOffset) {
    for (auto& rock : bossRocks) {
        if (!rock) continue;
        auto* r = rock->get<BossRocksBehav>();
        if (!r) continue;
        // While this is set, BossRocksBehav::frame returns without placing the rock, so the swing
        // cannot overwrite the move.
        r->TranslateRocks = true;
        engine::Vec3 p = rock->position();
        p.x += xOffset;
        rock->setPosition(p);
        // The new home is worked out from where the rock is in its swing, not from its old home. A
        // rock at x = 3 with an offset of 10 moves to 13 and gets its home at 23.
        r->originPos = {p.x + xOffset, p.y};
        r->TranslateRocks = false;
    }
}

void Map09Manager::RestoreRocksPos() {
    for (auto& rock : bossRocks) {
        if (!rock) continue;
        auto* r = rock->get<BossRocksBehav>();
        if (!r) continue;
        place(rock, r->startingPos);
        // Setting the position alone would not last, since the rock's next frame() places it
        // around originPos; startingPos still holds the value saved in wake().
        r->originPos = r->startingPos;
    }
}

// Changes only the music; the credits canvas is not touched here.
void Map09Manager::DeactivateFakeCredits() {
    engine::log::info("DeactivateFakeCredits");
    if (map09SoundManager) map09SoundManager->ChangeTomap09BreakMusic();
}

} // namespace game
