/*
 * Turns the rider's input into rail drive speeds every frame, then handles a branch switch, then
 * resets branches while the hero is dead. The reset comes last, so a default-off branch switched
 * on in a frame where he is dead is off again by the end of it. The order of the railways list
 * carries meaning: the branch that gets switched on is the entry right after the current one.
 */
#include "game/level/mine/railway_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/mine/railway.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Pushing up further than this inside a switch window switches the branch.
constexpr float kSwitchInput = 0.2f;
} // namespace

void RailwayController::describe(engine::TypeBuilder<RailwayController>& t) {
    t.field("railways", &RailwayController::railways);
    t.field("baseSpeed", &RailwayController::baseSpeed);
    t.field("playerSpeed", &RailwayController::playerSpeed);
}

void RailwayController::begin() {
    playersController = world().findFirst<PlayersController>();
}

void RailwayController::frame() {
    // Retried here in case no controller was found at start or the reference has since gone empty.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    SetRailSpeeds();
    CheckSwitch();
    ResetBranches();
}

// With the defaults 5 and 2, pushing right gives 7, left gives 3 and no input gives 5. Were
// playerSpeed 6, left would come to -1, so the base speed 5 is used instead.
float RailwayController::RideSpeed(float xInput) const {
    if (xInput > 0) return baseSpeed + playerSpeed;
    if (xInput < 0 && baseSpeed - playerSpeed > 0) return baseSpeed - playerSpeed;
    return baseSpeed;
}

void RailwayController::SetRailSpeeds() {
    const float xInput = playersController ? playersController->xInput : 0.0f;
    for (const auto& rail : railways) {
        if (!rail || !rail->activeInTree()) continue;
        auto* drive = rail->get<engine::SurfaceDrive>();
        if (!drive) continue;
        if (!G::playerOnTrolley) {
            // Nobody rides: an empty trolley rolls by gravity alone.
            drive->setSpeed(0);
            drive->setDriveFraction(0);
        } else {
            // The riderless case leaves the fraction at 0, so it has to be restored along with the
            // speed.
            drive->setDriveFraction(1);
            drive->setSpeed(RideSpeed(xInput));
        }
    }
}

// The input must be strictly above the threshold. Nothing here uses up the push, so holding it
// inside a window repeats the activation each frame.
void RailwayController::CheckSwitch() {
    if (!playersController || playersController->yInput <= kSwitchInput || !timeToChangeRailway) return;
    // The last known rail is tried when no rail reports the player, and also when the reporting
    // rail has no usable successor.
    if (!TryActivateNextRailwayForPlayer()) TryActivateNextRailwayForLastKnown();
}

void RailwayController::ResetBranches() {
    if (!G::playerIsDead) return;
    for (const auto& rail : railways) {
        if (!rail) continue;
        if (auto* r = rail->get<Railway>(); r && r->deactivatedByDefault) r->DeactivateRailway();
    }
}

bool RailwayController::TryActivateNextRailwayForPlayer() {
    for (size_t i = 0; i < railways.size(); ++i) {
        if (!railways[i]) continue;
        auto* r = railways[i]->get<Railway>();
        // The first rail reporting the player decides the result; later ones are not tried even if
        // this returns false.
        if (r && r->isPlayerOnThisRailway) return ActivateNextRailway(static_cast<int>(i));
    }
    return false;
}

bool RailwayController::TryActivateNextRailwayForLastKnown() {
    if (!G::LastKnownRailway) return false;
    for (size_t i = 0; i < railways.size(); ++i)
        if (railways[i] && railways[i].get() == G::LastKnownRailway.get())
            return ActivateNextRailway(static_cast<int>(i));
    return false;
}

bool RailwayController::ActivateNextRailway(int currentIndex) {
    const size_t next = static_cast<size_t>(currentIndex) + 1;
    // With four rails, index 2 activates rail 3, while index 3 gives next = 4 and fails. The
    // negative check is needed separately, because -1 would wrap round to next = 0 and pass the
    // size test.
    if (currentIndex < 0 || next >= railways.size() || !railways[next]) return false;
    auto* r = railways[next]->get<Railway>();
    if (!r) return false;
    r->ActivateRailway();
    return true;
}

} // namespace game
