/*
 * The trigger step sets up the boss room when the hero enters, and the frame step takes the
 * barrier and the camera back while he is dead. The other components are looked up once at the
 * start, and each reference is tested before use, so a map may lack some of them.
 */
#include "game/enemies/boss/boss_cam_change.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/enemies/boss/map09_sound_manager.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"

namespace game {

namespace {
// Shared by switching the camera on and off, so that both calls name the same state.
const std::string kBossCamState = "ShowCutSceneCam2";
} // namespace

void BossCamChange::describe(engine::TypeBuilder<BossCamChange>& t) {
    t.field("hurtLever", &BossCamChange::hurtLever).field("PreventPlayerGoBack", &BossCamChange::PreventPlayerGoBack);
}

void BossCamChange::begin() {
    stateDrivenCameraController = world().findFirst<StateDrivenCameraController>(true);
    map09Manager = world().findFirst<Map09Manager>(true);
    playersController = world().findFirst<PlayersController>(true);
    finalBoss = world().findFirst<FinalBossBehavior>(true);
    map09SoundManager = world().findFirst<Map09SoundManager>(true);
}

void BossCamChange::frame() {
    // This holds on every frame of his death, so both calls below repeat until isDead falls.
    if (!playersController || !playersController->isDead) return;
    if (PreventPlayerGoBack) PreventPlayerGoBack->setOwnActive(false);
    if (stateDrivenCameraController) stateDrivenCameraController->RestoreStatenCamBoss(kBossCamState);
}

void BossCamChange::triggerBegin(engine::Collider& other) {
    const engine::Object& who = other.object();
    if (!who.hasTag("PlayerOne")) return;
    if (PreventPlayerGoBack) PreventPlayerGoBack->setOwnActive(true);
    if (stateDrivenCameraController) stateDrivenCameraController->StatenCamBoss(kBossCamState);
    if (map09SoundManager) map09SoundManager->ChangeToBossMusic();
    engine::log::info("The hero enters the boss room");
    // On a first visit the fight has not begun, so the manager, the boss and the lever are left as
    // they are.
    if (!map09Manager || !map09Manager->alreadyFight) return;
    map09Manager->RebootBossManager();
    if (finalBoss) {
        // The reset comes before the object is switched on, so an inactive boss comes up already
        // reset.
        finalBoss->RebootBoss();
        finalBoss->object().setOwnActive(true);
    }
    if (hurtLever) hurtLever->setOwnActive(true);
}

} // namespace game
