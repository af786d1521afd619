// The controller's push and grab: the probe ahead that the attack press uses with nothing in hand, taking
// hold of a crate or a heavy object through its fixed joint, the keep-or-release rule of every step on
// foot, the push and pull animation and the dragging sound.
#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/input/action_event.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/weld.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/push_n_grab.hpp"
#include "game/level/switches/detect_game_object_alignment.hpp"

namespace game {

namespace {
// The probe leaves from this high above the body's origin: about the hero's hands.
constexpr float kProbeRaise = 0.5f;
// While held, the object draws over the ground and the hero's surroundings.
constexpr int kHeldSortingOrder = 7;
constexpr const char* kHeldSortingLayer = "GroundSL";
// A held crate turns freely and weighs next to nothing, so the joint drags it without dragging the hero.
constexpr float kHeldCrateMass = 0.1f;
// Slower than this in the air, the hero counts as hanging still.
constexpr float kHangingSpeed = 0.1f;
// Hanging still with a crate for longer than this lets it go.
constexpr float kHangingLimit = 0.1f;

engine::SpriteView* spriteOf(engine::Object& o) {
    if (auto* own = o.get<engine::SpriteView>()) return own;
    return o.findInChildren<engine::SpriteView>();
}
} // namespace

void PlayersController::describePushNGrab(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.field("whatIsPushable", &P::whatIsPushable).field("pushableDistance", &P::pushableDistance);
    t.method("StopMovingObjects", &P::StopMovingObjects)
        .method("StopPushNGrab", &P::StopPushNGrab)
        .method("MovePushNGrab", &P::MovePushNGrab);
}

engine::Object* PlayersController::CheckPushNGrab() {
    if (!playerOne) return nullptr;
    const engine::Vec3 at = playerOne->position();
    engine::QueryFilter filter;
    filter.mask = whatIsPushable;
    // The way the body faces (right when its scale in the world is negative): the controller's own flag
    // follows only the first horizontal input.
    const bool right = playerOne->lossyScale().x < 0;
    const engine::Hit hit =
        engine::physics().rayFirst({at.x, at.y + kProbeRaise}, {right ? 1.0f : -1.0f, 0}, pushableDistance, filter);
    if (!hit || !hit.object || !hit.object->get<PushNGrab>()) return nullptr;
    return hit.object;
}

void PlayersController::MovePushNGrab() {
    if (!movingObject) return;
    engine::Object& o = *movingObject;
    auto* grab = o.get<PushNGrab>();
    engine::SpriteView* sprite = spriteOf(o);
    engine::Body* body = o.get<engine::Body>();
    if (grab && grab->isCrate) {
        o.setTag("MovingCrate");
        isMovingCrates = true;
        if (sprite) {
            OriginalSOrderMovedObject = sprite->sortingOrder;
            sprite->sortingOrder = kHeldSortingOrder;
        }
        if (body) {
            tmpMovingObjMass = body->mass();
            tmpMovingObjAngularDrag = body->angularDamping();
            body->setAngularDamping(0);
            body->setMass(kHeldCrateMass);
        }
        grab->IsBeingGrabbed(true);
    } else {
        if (sprite) {
            OriginalSLayerMovedObject = sprite->sortingLayer;
            OriginalSOrderMovedObject = sprite->sortingOrder;
            sprite->sortingLayer = kHeldSortingLayer;
            sprite->sortingOrder = kHeldSortingOrder;
        }
        if (body) body->setConstraints(engine::BodyConstraints::None);
    }
    if (auto* alignment = o.get<DetectGameObjectAlignment>()) alignment->startChecking = true;
    PlaySound("jumpHop");
    SetAnimBool("pushgrab", true);
    if (auto* joint = o.get<engine::Weld>()) {
        joint->setEnabled(true);
        joint->setPartner(rB.get());
    }
}

void PlayersController::StopPushNGrab() {
    if (isMovingCrates) {
        const bool hangingStill = !isGrounded && rB && rB->speed() < kHangingSpeed;
        if (hangingStill)
            notMovingWhileMovingObjCounter += static_cast<float>(app().clock().frameDt());
        else
            notMovingWhileMovingObjCounter = 0;
        if (hangingStill && notMovingWhileMovingObjCounter > kHangingLimit) isMovingObject = false;
    }
    if (isMovingObject && (isGrounded || isMovingCrates) && !isHurt) return;

    if (movingObject) {
        engine::Object& o = *movingObject;
        auto* grab = o.get<PushNGrab>();
        engine::SpriteView* sprite = spriteOf(o);
        engine::Body* body = o.get<engine::Body>();
        if (auto* joint = o.get<engine::Weld>()) {
            joint->setEnabled(false);
            joint->connectToWorld();
        }
        // A crate let go by its puzzle spot has lost isMovingCrates already: its tag still says it is held.
        if (isMovingCrates || o.hasTag("MovingCrate")) {
            isMovingCrates = false;
            if (grab) grab->IsBeingGrabbed(false);
            if (sprite) sprite->sortingOrder = OriginalSOrderMovedObject;
            o.setTag("Crate");
            if (body) {
                body->setAngularDamping(tmpMovingObjAngularDrag);
                const auto* crate = o.get<Crate>();
                body->setMass(crate ? (crate->underWater ? crate->AquaticMass : crate->originalMass)
                                    : tmpMovingObjMass);
            }
        } else {
            if (sprite) {
                sprite->sortingLayer = OriginalSLayerMovedObject;
                sprite->sortingOrder = OriginalSOrderMovedObject;
            }
            if (grab) grab->StopDraggingSound();
            // The joint may have turned the hero.
            if (rB) rB->setConstraints(engine::BodyConstraints::FreezeRotation);
            if (playerOne) playerOne->setRotation(engine::Quat::identity());
        }
        if (auto* alignment = o.get<DetectGameObjectAlignment>()) alignment->startChecking = false;
    }
    isMovingObject = false;
    SetAnimBool("pushgrab", false);
    SetAnimBool("push", false);
    SetAnimBool("pull", false);
    movingObject = {};
}

void PlayersController::StopMovingPushNGrab(const engine::ActionEvent&) {
    isMovingObject = false;
    StopPushNGrab();
}

void PlayersController::StopMovingObjects() {
    isMovingCrates = false;
    isMovingObject = false;
}

void PlayersController::DraggingPushNGrabSound() {
    if (isHurt || !movingObject) return;
    auto* grab = movingObject->get<PushNGrab>();
    if (!grab) return;
    if (xInput == 0)
        grab->StopDraggingSound();
    else if (isMovingObject && !isMovingCrates)
        grab->DraggingSound();
}

void PlayersController::AnimPushNGrab() {
    if (!movingObject) return;
    if (isMovingCrates) {
        SetAnimBool("pushgrab", true);
        SetAnimBool("walking", true);
        return;
    }
    if (xInput == 0) return;
    // Towards the way he faces he pushes, away from it he pulls.
    const bool towards = (xInput > 0) == (playerOne ? playerOne->lossyScale().x < 0 : facingRight);
    SetAnimBool("push", towards);
    SetAnimBool("pull", !towards);
}

} // namespace game
