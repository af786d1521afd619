/*
 * Holds the settings shared by joints and reports changes to the physics world. Enabling adds the
 * joint there and disabling removes it; a setter writes its field first and then calls changed(),
 * which does nothing while no record is linked.
 */
#include "engine/physics/joint.hpp"

#include "engine/app/application.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {
detail::PhysicsWorld& sim(const Component& c) {
    return detail::PhysicsAccess::of(c);
}
} // namespace

void Joint::setPartner(Body* partner) {
    partner_ = partner;
    partnerLost_ = false;
    changed();
}

Object* Joint::partnerObject() const {
    Body* b = partner_.get();
    return b ? &b->object() : nullptr;
}

void Joint::setOwnAnchor(Vec2 a) {
    ownAnchor_ = a;
    changed();
}
void Joint::setPartnerAnchor(Vec2 a) {
    partnerAnchor_ = a;
    // An explicit anchor switches the automatic one off, which would otherwise take its place when
    // the joint is made.
    autoPartnerAnchor_ = false;
    changed();
}
void Joint::setAutoPartnerAnchor(bool on) {
    autoPartnerAnchor_ = on;
    changed();
}
void Joint::setCollideConnected(bool on) {
    collideConnected_ = on;
    changed();
}

bool Joint::connected() const {
    return record_ && record_->b2 != nullptr;
}

Body* Joint::ownBody() const {
    // A linked record's body wins; without one the search starts at the own object and climbs the
    // parents, so the nearest body is found.
    if (record_ && record_->own) return record_->own->body;
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* b = o->get<Body>()) return b;
    return nullptr;
}

void Joint::changed() {
    if (record_) sim(*this).jointChanged(*this);
}

void Joint::onEnable() {
    sim(*this).addJoint(*this);
}
void Joint::onDisable() {
    sim(*this).removeJoint(*this);
}

} // namespace engine
