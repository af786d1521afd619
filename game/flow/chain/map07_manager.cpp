/*
 * Runs the finale of the lava run and its reset. Once finished is set, each frame applies the
 * whole finale again: sound, shake, blocked input, hidden upper objects, falling rocks and rising
 * lava. The reset is a separate path that ends in DelayedRestore, reached at once or after a
 * delay, which stops the detectors, resets the falling platform and sends the remaining lava
 * platforms back. It raises deadAlready, and a timed call lowers the flag again.
 */
#include "game/flow/chain/map07_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/chases/falling_bg_rocks_spawner.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/chases/plat_lava_starter_detector.hpp"
#include "game/level/chases/platform_lava_fall.hpp"
#include "game/level/platforms/platform_fall.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

namespace {
constexpr double kRestoreDelay = 1.0;
constexpr double kDeadAlreadyTime = 1.5;
} // namespace

void Map07Manager::describe(engine::TypeBuilder<Map07Manager>& t) {
    using M = Map07Manager;
    t.field("platfall", &M::platfall)
        .field("shakeInterval", &M::shakeInterval)
        .field("upperRocks", &M::upperRocks)
        .field("upperLimit", &M::upperLimit)
        .field("fallingBGRocksSpawner", &M::fallingBGRocksSpawner)
        .field("lava", &M::lava)
        .field("audioSource", &M::audioSource)
        .field("quakeStart", &M::quakeStart)
        .field("quakeLoop", &M::quakeLoop)
        .field("finished", &M::finished)
        .field("GroundGateLava", &M::GroundGateLava);
    t.method("RestoreLavaAndPlatsNow", &M::RestoreLavaAndPlatsNow)
        .method("RestoreLavaAndPlats", &M::RestoreLavaAndPlats)
        .method("DelayedRestore", &M::DelayedRestore)
        .method("RestoreDeadAlready", &M::RestoreDeadAlready);
}

void Map07Manager::begin() {
    // Remembered so that DelayedRestore can tell whether the platform has moved since the map
    // began.
    if (platfall) originalPlatPos = platfall->position();
    playersController = world().findFirst<PlayersController>();
    fallingBGRocksSpawner = world().findFirst<FallingBGRocksSpawner>();
    ImpulseSource = get<engine::ShakeEmitter>();
    platsLavaDet.clear();
    for (PlatLavaStarterDetector* d : world().findAll<PlatLavaStarterDetector>())
        platsLavaDet.emplace_back(d);
    gM = world().findFirst<GameManager>();
    if (GroundGateLava) GroundGateLavaPosOpen = GroundGateLava->position().xy();
}

void Map07Manager::frame() {
    // The hero may not exist yet when begin runs, so the search is repeated until it succeeds.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (!finished) return;
    // Everything below runs on every frame of the finale; this flag keeps the log to a single
    // line.
    if (!finishLogged_) {
        finishLogged_ = true;
        engine::log::info("The quake begins: the lava rises for good and rocks fall");
    }
    CheckAudio();
    // Repeated each frame, so input that something else turns back on is switched off again on the
    // next one.
    if (playersController) playersController->DisableInGameInput();
    CameraShaker();
    if (upperLimit) upperLimit->setOwnActive(false);
    if (upperRocks) upperRocks->setOwnActive(false);
    if (!fallingBGRocksSpawner) fallingBGRocksSpawner = world().findFirst<FallingBGRocksSpawner>();
    if (fallingBGRocksSpawner) fallingBGRocksSpawner->canSpawn = true;
    if (lava)
        if (auto* moving = lava->get<MovingLava>()) moving->finished = true;
}

// Picks the next clip only when the source has fallen silent: quakeStart the first time, quakeLoop
// each time after that.
void Map07Manager::CheckAudio() {
    if (!audioSource || audioSource->isPlaying()) return;
    if (quakeStartPlayed) {
        audioSource->clip = quakeLoop;
    } else {
        audioSource->clip = quakeStart;
        quakeStartPlayed = true;
    }
    // Looping stays off so that the source falls silent at the end of a clip and the next call can
    // choose again. A looping quakeStart would never give way to quakeLoop.
    audioSource->loop = false;
    audioSource->play();
}

// The timer starts at zero, so the first call shakes at once. With an interval of 1 and frames of
// 0.25 seconds, the next shake comes on the fourth frame after it.
void Map07Manager::CameraShaker() {
    shakeTimer -= static_cast<float>(world().clock().frameDt());
    if (shakeTimer > 0) return;
    if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(ImpulseSource.get());
    shakeTimer = shakeInterval;
}

void Map07Manager::RestoreLavaAndPlatsNow() {
    DelayedRestore();
}

void Map07Manager::RestoreLavaAndPlats() {
    // The method is given by name, so renaming DelayedRestore means changing this string and its
    // entry in describe too.
    callLater("DelayedRestore", kRestoreDelay);
}

void Map07Manager::DelayedRestore() {
    // Detectors marked as finisher are left running, and references that have become empty are
    // passed over.
    for (const engine::Ref<PlatLavaStarterDetector>& d : platsLavaDet)
        if (d && !d->finisher) d->StopLavaDetector();
    // A platform still exactly at its starting position has not fallen and needs no reset.
    if (platfall && !(platfall->position() == originalPlatPos))
        if (auto* fall = platfall->get<PlatformFall>()) fall->ResetGameObject();
    GetAndEraseRemainingPlatFalls();
    deadAlready = true;
    callLater("RestoreDeadAlready", kDeadAlreadyTime);
    engine::log::info("The lava run is back at its start");
}

void Map07Manager::GetAndEraseRemainingPlatFalls() {
    // The list is rebuilt on each call, as platforms may have appeared or gone since the last
    // reset. It is filled before any platform is returned, so the returns do not happen in the
    // middle of the search.
    platformsLavaFall.clear();
    for (PlatformLavaFall* p : world().findAll<PlatformLavaFall>())
        platformsLavaFall.emplace_back(p);
    for (const engine::Ref<PlatformLavaFall>& p : platformsLavaFall) {
        if (!p) continue;
        // Riders are let go first, while the platform is still in play; afterwards it is pooled or
        // switched off.
        p->DropRiders();
        p->alreadyReturned = true;
        if (ProjectilePools::Instance)
            ProjectilePools::Instance->ReturnPlatformLavaFall(p);
        else
            p->object().setOwnActive(false);
    }
}

void Map07Manager::RestoreDeadAlready() {
    deadAlready = false;
}

} // namespace game
