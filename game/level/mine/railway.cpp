/*
 * Trigger and collision events both end in the same enter and stay handlers, which act on the
 * ridden trolley; contact with the hero on foot just ends the ride. While the trolley touches the
 * segment, ground contact is reported and damping cleared again and again; leaving it reverses the
 * report and schedules the end of the rolling sound. Segments share the trolley's sound and the
 * global ride state, so a new segment has to cancel what the last one scheduled.
 */
#include "game/level/mine/railway.hpp"

#include <exception>
#include <stdexcept>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/mine/mine_roles.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_audio.hpp"
#include "game/level/mine/trolley_grabber.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// A trolley that lands later than this after the last levelling on this segment is set upright.
constexpr float kLevellingAfter = 0.8f;
// The rolling sound goes on this long after the trolley leaves the rails.
constexpr double kSoundOffDelay = 0.5;
} // namespace

void Railway::describe(engine::TypeBuilder<Railway>& t) {
    t.field("deactivatedByDefault", &Railway::deactivatedByDefault);
    // callLater and cancelCalls refer to this method by the same string, so the names must stay
    // equal.
    t.method("SoundControlOff", &Railway::SoundControlOff)
        .method("ActivateRailway", &Railway::ActivateRailway)
        .method("DeactivateRailway", &Railway::DeactivateRailway);
}

void Railway::begin() {
    GetController();
    if (auto grabber = world().findFirst<TrolleyGrabber>()) trolley = &grabber->object();
    trolleyLayer = mine::trolleyLayer();
    playerLayer = mine::playerLayer();
}

void Railway::frame() {
    // Counts the time since this segment last levelled a trolley, not the time the trolley spent
    // in the air.
    timer += static_cast<float>(app().clock().frameDt());
}

void Railway::onDisable() {
    cancelCalls("SoundControlOff");
}

bool Railway::isRiddenTrolley(const engine::Object& o) const {
    return mine::isTaggedPlayerOneOn(o, trolleyLayer);
}

// Fills the reference when begin() found no grabber or the trolley has gone since.
void Railway::FindTrolley() {
    if (trolley) return;
    if (auto t = world().findFirst<Trolley>()) trolley = &t->object();
}

void Railway::GetController() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
}

void Railway::triggerBegin(engine::Collider& other) {
    HandleTrolleyEnter(other);
}
void Railway::triggerStay(engine::Collider& other) {
    HandleTrolleyStay(other);
}
void Railway::collisionBegin(const engine::Collision& col) {
    if (col.other) HandleTrolleyEnter(*col.other);
}
void Railway::collisionStay(const engine::Collision& col) {
    if (col.other) HandleTrolleyStay(*col.other);
}
void Railway::collisionEnd(const engine::Collision& col) {
    if (col.other) HandleTrolleyExit(*col.other);
}

void Railway::SoundOn(engine::Object& ridden, bool entry) {
    // A pending off of the segment just left would silence the ride on this one, so an entry cancels
    // them all; the trolley itself knows whether it rolls with its sound.
    if (entry) {
        for (Railway* r : world().findAll<Railway>(true))
            r->cancelCalls("SoundControlOff");
    } else {
        // A stay repeats every step, so it clears just its own pending call and leaves the search
        // through all segments to the entry.
        cancelCalls("SoundControlOff");
    }
    TrolleyAudio* audio = ridden.findInChildren<TrolleyAudio>(true);
    if (!audio) return;
    // Without this test every step of contact would start the sound again.
    if (!audio->rolling) audio->RailwaySoundControl(true);
    // Set even if the sound was already running: this segment now has to end it when the trolley
    // leaves.
    changedAudio = true;
}

void Railway::HandleTrolleyEnter(engine::Collider& c) {
    engine::Object& o = c.object();
    if (mine::isTaggedPlayerOneOn(o, playerLayer)) {
        // The hero himself on a rail: he has fallen off the trolley.
        if (G::playerOnTrolley) engine::log::info("The hero is off the trolley");
        // CornerDragger reads this flag too and stops damping once it is false.
        G::playerOnTrolley = false;
        return;
    }
    if (!isRiddenTrolley(o)) return;
    SoundOn(o, true);
    GetController();
    if (playersController) playersController->TouchesGroundOnTrolley(true);
    isPlayerOnThisRailway = true;
    // A landing at timer 0.9 sets the trolley upright and restarts the count; another one 0.3
    // seconds later keeps its tilt, so quick bounces don't snap the angle each time.
    if (timer > kLevellingAfter) {
        o.setEulerZ(0);
        timer = 0;
    }
}

// Repeating the contact report matters where segments meet: if the trolley enters the next one
// before it leaves the last, that exit reports no ground, and the next stay here corrects it.
void Railway::HandleTrolleyStay(engine::Collider& c) {
    FindTrolley();
    engine::Object& o = c.object();
    if (!isRiddenTrolley(o)) return;
    SoundOn(o, false);
    if (auto* body = o.get<engine::Body>()) {
        // This also takes off the 0.6 that CornerDragger sets at a bend.
        body->setLinearDamping(0);
        body->setAngularDamping(0);
    }
    GetController();
    if (playersController) playersController->TouchesGroundOnTrolley(true);
    isPlayerOnThisRailway = true;
}

void Railway::HandleTrolleyExit(engine::Collider& c) {
    engine::Object& o = c.object();
    if (!isRiddenTrolley(o)) return;
    // The delay bridges gaps between segments: leaving one at second 10 plans the end for 10.5,
    // and entering another at 10.2 cancels it, so the sound runs on.
    if (changedAudio) callLater("SoundControlOff", kSoundOffDelay);
    if (auto* body = o.get<engine::Body>()) {
        body->setLinearDamping(0);
        // In the air the higher angular damping slows the trolley's spin; the next stay on a rail
        // sets it back to 0.
        body->setAngularDamping(3);
    }
    GetController();
    if (playersController) playersController->TouchesGroundOnTrolley(false);
    isPlayerOnThisRailway = false;
    // Written on leaving, so during a ride it names the segment left last, not the one being
    // ridden.
    G::LastKnownRailway = &object();
}

bool Railway::IsActive() const {
    auto* edge = object().get<engine::EdgeCollider>();
    return edge && edge->enabled();
}

void Railway::ActivateRailway() {
    // Asked before the edge is enabled, otherwise the switch would never be logged.
    if (!IsActive()) engine::log::info("The rail '" + object().name() + "' is switched on");
    if (auto* edge = object().get<engine::EdgeCollider>()) edge->setEnabled(true);
    if (auto* drive = object().get<engine::SurfaceDrive>()) drive->setEnabled(true);
}

// The component itself stays enabled, so its timer runs on and pending sound calls aren't
// cancelled by this.
void Railway::DeactivateRailway() {
    if (auto* edge = object().get<engine::EdgeCollider>()) edge->setEnabled(false);
    if (auto* drive = object().get<engine::SurfaceDrive>()) drive->setEnabled(false);
}

void Railway::SoundControlOff() {
    try {
        // A trolley rebuilt since has no sound of this segment to end; the failure is only logged.
        TrolleyAudio* audio = trolley->findInChildren<TrolleyAudio>(true);
        if (!audio) throw std::runtime_error("Railway: the trolley has no TrolleyAudio");
        audio->RailwaySoundControl(false);
        // Cleared only after the sound was really switched off; after a failure the segment still
        // counts as having changed it.
        changedAudio = false;
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

} // namespace game
