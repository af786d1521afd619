/*
 * Sorts what enters the trigger by tag: coins are destroyed, the hero is parented to the beam, and
 * a hurting object becomes the beam's parent. That last contact also schedules the beam's body to
 * turn kinematic, so lava, beam and hero can end up in one chain of parents.
 */
#include "game/level/chases/grab_tovrek_to_finish_beam_map07.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
constexpr double kKinematicDelay = 0.2;
} // namespace

void GrabTovrekToFinishBeamMap07::describe(engine::TypeBuilder<GrabTovrekToFinishBeamMap07>& t) {
    t.field("beamRb", &GrabTovrekToFinishBeamMap07::beamRb);
    t.method("ChangeRigidToKinematic", &GrabTovrekToFinishBeamMap07::ChangeRigidToKinematic);
}

void GrabTovrekToFinishBeamMap07::triggerBegin(engine::Collider& other) {
    engine::Object& hit = other.object();
    if (hit.hasTag("Coin")) {
        world().destroy(&hit);
        return;
    }
    engine::Object* beam = beamRb ? &beamRb->object() : &object();
    if (hit.hasTag("PlayerOne")) {
        // The hero must be higher than the beam's position, so a touch from lower down attaches
        // nothing. It is the parent of the tagged object that gets attached.
        if (hit.position().y > beam->position().y && hit.parent()) {
            hit.parent()->attachTo(beam, true);
            engine::log::info("The hero rides the finishing beam");
        }
        return;
    }
    if (hit.hasTag("Hurt")) {
        // The lava's collider may sit on a child; the beam rides the object that carries the tag.
        if (beam->parent() != &hit) engine::log::info("The lava takes the finishing beam along");
        beam->attachTo(&hit, true);
        callLater("ChangeRigidToKinematic", kKinematicDelay);
    }
}

void GrabTovrekToFinishBeamMap07::ChangeRigidToKinematic() {
    if (beamRb) beamRb->setType(engine::BodyType::Kinematic);
}

} // namespace game
