// Riding the mine trolley: the trolley's body is the one that moves and jumps, and the rails tell the
// controller whether it stands on them.
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/mine/trolley.hpp"

namespace game {

using G = GlobalVarsInGame;

void PlayersController::GetTrolleyVars() {
    // The scene is searched only while riding with no trolley body stored yet; once found, it is
    // reused.
    if (!rBTrolley && G::playerOnTrolley) {
        if (engine::Ref<Trolley> trolley = world().findFirst<Trolley>()) rBTrolley = trolley->get<engine::Body>();
    }
    // The hero's own body is fetched only when neither body is known.
    if (!rBTrolley && !rB && playerOne) rB = playerOne->get<engine::Body>();
}

void PlayersController::LandingOnTrolley() {
    // Runs before the ground test, so the jump is stopped even when the rest is skipped in the
    // air.
    StopTheJump();
    if (!isGrounded || isOnAir) return;
    for (const char* name : {"duck", "lookDown", "walking", "landing", "takingoff", "landingUp", "shroomJump"})
        SetAnimBool(name, false);
    isShroomJumping = false;
}

// Does the work of CheckGround for the ride: the caller supplies the contact, and the same landing
// flags, sound latch and jump permission follow from it.
void PlayersController::TouchesGroundOnTrolley(bool _isGrounded) {
    isGrounded = _isGrounded;
    if (isGrounded) {
        RestoreAnims();
        obstacleInFront = false;
        canGrab = true;
        attachedTo = nullptr;
        isLadderAttached = false;
        isOnAir = false;
        isJumping = false;
        G::shroomsCount = 0;
        if (!justLanded) {
            PlaySound("landTouch");
            justLanded = true;
        }
        // Contact ends the takeoff at once, without waiting for the rise to stop as on foot.
        isTakingoff = false;
        canJump = true;
        coyoteTimeCounter = coyoteTime;
        return;
    }
    isOnAir = true;
    SetAnimBool("landing", true);
    canWalkOnSlope = false;
    canJump = false;
    justLanded = false;
    // Time passes only through calls with false: a window of 0.1 seconds at 0.02 a frame needs
    // five of them.
    coyoteTimeCounter -= static_cast<float>(world().clock().frameDt());
    if (cc && noFriction) cc->setMaterial(noFriction);
    if (pOneScript) obstacleInFront = pOneScript->IsObstacleInFront();
}

} // namespace game
