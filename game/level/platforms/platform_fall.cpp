/*
 * Holds a platform frozen until a trigger contact with one of two tags loosens its body, then
 * freezes it again at its start when it meets the object named DeathLine. The body's constraints
 * are the only record of that state, and falling() reads it back from them. Trigger and solid
 * contacts both end in touchedKillLine, so either kind of kill line resets it.
 */
#include "game/level/platforms/platform_fall.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void PlatformFall::describe(engine::TypeBuilder<PlatformFall>& t) {
    t.method("ResetGameObject", &PlatformFall::ResetGameObject);
}

void PlatformFall::begin() {
    rB = get<engine::Body>();
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeAll);
    const engine::Vec3 p = object().position();
    originPos = {p.x, p.y};
}

bool PlatformFall::falling() const {
    return rB && rB->constraints() != engine::BodyConstraints::FreezeAll;
}

void PlatformFall::triggerBegin(engine::Collider& other) {
    const engine::Object& o = other.object();
    if ((o.hasTag("PlayerStrumper") || o.hasTag("MovingCrate")) && rB)
        rB->setConstraints(engine::BodyConstraints::FreezeXRotation);
    // The kill line is a trigger in the maps.
    touchedKillLine(o);
}

void PlatformFall::collisionBegin(const engine::Collision& col) {
    if (col.otherObject) touchedKillLine(*col.otherObject);
}

void PlatformFall::touchedKillLine(const engine::Object& other) {
    if (other.name() == "DeathLine") ResetGameObject();
}

void PlatformFall::ResetGameObject() {
    // A body riding it is let go where it is; only the platform goes back.
    for (int i = object().numChildren() - 1; i >= 0; --i) {
        // Counting down matters because detach takes the child out of the list, which would shift
        // the later ones under a rising index.
        engine::Object* child = object().child(i);
        if (child && child->get<PlayerOneScript>()) child->detach();
    }
    if (rB) {
        rB->setConstraints(engine::BodyConstraints::FreezeAll);
        // Drops the fall speed, so the next release starts from rest.
        rB->setVelocity({0, 0});
    }
    object().setPosition({originPos.x, originPos.y, 0});
}

} // namespace game
