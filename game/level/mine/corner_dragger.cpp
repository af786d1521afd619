/*
 * At the start physics is told to ignore contact between the hero's colliders and those of the
 * bend, so he can walk through. The first frame that finds him riding the trolley lifts this, and
 * from then on the trigger can damp the ridden body. Both collider lists must be filled before
 * pairs are switched, so a hero who isn't there yet is searched for again each frame.
 */
#include "game/level/mine/corner_dragger.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// The ridden trolley's linear damping through a bend.
constexpr float kBendDamping = 0.6f;
} // namespace

void CornerDragger::describe(engine::TypeBuilder<CornerDragger>&) {}

void CornerDragger::begin() {
    draggerColliders.clear();
    for (engine::Collider* c : object().findAllInChildren<engine::Collider>(true))
        draggerColliders.emplace_back(c);
    if (FindPlayer()) IgnorePairs(true);
}

// Refills the hero's collider list from scratch, so no entries of an earlier hero remain; on
// failure the old state is left as it was.
bool CornerDragger::FindPlayer() {
    engine::Ref<PlayerOneScript> body = world().findFirst<PlayerOneScript>();
    if (!body) return false;
    playerOne = &body->object();
    playerColliders.clear();
    for (engine::Collider* c : playerOne->findAllInChildren<engine::Collider>(true))
        playerColliders.emplace_back(c);
    return true;
}

void CornerDragger::IgnorePairs(bool on) {
    for (const auto& p : playerColliders)
        for (const auto& d : draggerColliders)
            if (p && d) engine::physics().ignorePair(*p, *d, on);
}

void CornerDragger::frame() {
    if (!playerOne && FindPlayer()) IgnorePairs(true);
    // alreadyIgnored makes the lifting a single event instead of a pass over all pairs in each
    // frame of the ride.
    if (playerOne && !playerColliders.empty() && !draggerColliders.empty() && G::playerOnTrolley && alreadyIgnored) {
        IgnorePairs(false);
        alreadyIgnored = false;
    }
}

void CornerDragger::triggerBegin(engine::Collider& other) {
    if (!G::playerOnTrolley) return;
    engine::Object& o = other.object();
    // The ridden trolley carries the hero's tag, so this test lets it through.
    if (o.tag() != "PlayerOne") return;
    if (auto* body = o.get<engine::Body>()) body->setLinearDamping(kBendDamping);
}

} // namespace game
