/*
 * Puts a Box2D body behind an interface that also works without a simulation record. Velocities,
 * gravity scale and damping are stored in fields and forwarded when record_ is set, while type,
 * mass and constraint changes are announced through bodySettingsChanged. Getters for motion and
 * pose prefer the live Box2D values and otherwise use the fields or the object's pose. Numeric
 * arguments pass through usable() first, and angles are converted between degrees here and radians
 * in Box2D.
 */
#include "engine/physics/body.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/detail/physics_world.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {
detail::PhysicsWorld& sim(const Component& c) {
    return detail::PhysicsAccess::of(c);
}
b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
// Box2D has no use for infinities and NaNs: such a value is logged and changes nothing.
bool usable(const Component& c, const char* setter, std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) {
            log::warning(std::string("Body.") + setter + " on '" + c.object().path() + "': non-finite value ignored");
            return false;
        }
    return true;
}
} // namespace

std::vector<std::string> enumNames(BodyType) {
    return {"Dynamic", "Kinematic", "Static"};
}
std::vector<std::string> enumNames(BodyConstraints) {
    // Listed in enumerator order, so a name's position is its bit value: FreezeXRotation is at 5,
    // which is 1 + 4.
    return {"None",           "FreezeX",         "FreezeY",         "FreezePosition",
            "FreezeRotation", "FreezeXRotation", "FreezeYRotation", "FreezeAll"};
}
std::vector<std::string> enumNames(BodyInterpolation) {
    return {"None", "Interpolate", "Extrapolate"};
}

void Body::setType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    // A static body does not move; without this, velocity() would go on reporting the old stored
    // value when there is no record.
    if (type == BodyType::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    if (record_) sim(*this).bodySettingsChanged(*this);
}

Vec2 Body::velocity() const {
    // Steps and impulses change the Box2D velocity without updating velocity_, so the field can be
    // out of date while simulated.
    if (record_) {
        b2Vec2 v = record_->b2->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

void Body::setVelocity(Vec2 v) {
    if (!usable(*this, "setVelocity", {v.x, v.y})) return;
    // Keeps the zero velocity that setType stored when the body became static.
    if (type_ == BodyType::Static) return;
    velocity_ = v;
    if (record_) record_->b2->SetLinearVelocity(toB2(v));
}

float Body::angularVelocity() const {
    if (record_) return record_->b2->GetAngularVelocity() * mathf::rad2deg;
    return angularVelocity_;
}

void Body::setAngularVelocity(float degPerSecond) {
    if (!usable(*this, "setAngularVelocity", {degPerSecond})) return;
    if (type_ == BodyType::Static) return;
    angularVelocity_ = degPerSecond;
    // Box2D takes radians per second: 180 degrees becomes about 3.14.
    if (record_) record_->b2->SetAngularVelocity(degPerSecond * mathf::deg2rad);
}

void Body::setMass(float mass) {
    if (!usable(*this, "setMass", {mass})) return;
    // Zero and negative masses become 1e-6, which keeps the division in applyImpulse away from
    // zero.
    mass_ = std::max(mass, 1e-6f);
    if (record_) {
        // Marked before the notification, so the physics world can already see that the mass
        // changed.
        record_->massDirty = true;
        sim(*this).bodySettingsChanged(*this);
    }
}

float Body::inertia() const {
    // The inertia exists only in Box2D, so a body without a record reports 0.
    return record_ ? record_->b2->GetInertia() : 0.0f;
}

void Body::setGravityScale(float s) {
    if (!usable(*this, "setGravityScale", {s})) return;
    gravityScale_ = s;
    if (record_) record_->b2->SetGravityScale(s);
}
void Body::setLinearDamping(float d) {
    if (!usable(*this, "setLinearDamping", {d})) return;
    // Negative damping would speed the body up, so it is clamped to 0, and the clamped value is
    // what Box2D gets.
    linearDamping_ = std::max(0.0f, d);
    if (record_) record_->b2->SetLinearDamping(linearDamping_);
}
void Body::setAngularDamping(float d) {
    if (!usable(*this, "setAngularDamping", {d})) return;
    angularDamping_ = std::max(0.0f, d);
    if (record_) record_->b2->SetAngularDamping(angularDamping_);
}

void Body::applyImpulse(Vec2 impulse) {
    if (!usable(*this, "applyImpulse", {impulse.x, impulse.y})) return;
    if (type_ != BodyType::Dynamic) return;
    // The true argument wakes a sleeping body. Without a record the velocity change is worked out
    // here: impulse (6, 0) on mass 2 adds 3 to x.
    if (record_)
        record_->b2->ApplyLinearImpulseToCenter(toB2(impulse), true);
    else
        velocity_ += impulse / mass_;
}

void Body::applyAngularImpulse(float impulse) {
    if (!usable(*this, "applyAngularImpulse", {impulse})) return;
    if (type_ != BodyType::Dynamic) return;
    // Unlike the linear impulse, this is dropped without a record, as there is no inertia to
    // divide by.
    if (record_) record_->b2->ApplyAngularImpulse(impulse, true);
}

void Body::applyForce(Vec2 force, ForceSpace space) {
    if (!usable(*this, "applyForce", {force.x, force.y})) return;
    // Forces need a step to act in, so they are dropped, not saved up, while the body has no
    // record.
    if (type_ != BodyType::Dynamic || !record_) return;
    if (space == ForceSpace::Local) {
        // Turns the force with the object and then drops z: at 90 degrees about z, local (1, 0)
        // becomes world (0, 1).
        Vec3 w = object().rotation() * Vec3{force.x, force.y, 0};
        force = {w.x, w.y};
    }
    record_->b2->ApplyForceToCenter(toB2(force), true);
}

void Body::applyForceAt(Vec2 force, Vec2 worldPoint) {
    if (!usable(*this, "applyForceAt", {force.x, force.y, worldPoint.x, worldPoint.y})) return;
    if (type_ != BodyType::Dynamic || !record_) return;
    // A point away from the centre of mass also adds torque, which applyForce does not.
    record_->b2->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Body::applyTorque(float torque) {
    if (!usable(*this, "applyTorque", {torque})) return;
    if (type_ != BodyType::Dynamic || !record_) return;
    record_->b2->ApplyTorque(torque, true);
}

void Body::moveTo(Vec2 position) {
    if (!usable(*this, "moveTo", {position.x, position.y})) return;
    if (!record_ || type_ == BodyType::Static) return;
    // Only notes the target and tells the physics world; the pose is unchanged on return. A second
    // call replaces the target.
    record_->hasMove = true;
    record_->moveTarget = toB2(position);
    sim(*this).bodySteered(*record_.get());
}

void Body::turnTo(float degrees) {
    if (!usable(*this, "turnTo", {degrees})) return;
    if (!record_ || type_ == BodyType::Static) return;
    // Has its own flag and target, so a move and a turn can be pending together.
    record_->hasTurn = true;
    record_->turnTarget = degrees * mathf::deg2rad;
    sim(*this).bodySteered(*record_.get());
}

void Body::setConstraints(BodyConstraints c) {
    constraints_ = c;
    if (record_) sim(*this).bodySettingsChanged(*this);
}

Vec2 Body::position() const {
    if (record_) {
        b2Vec2 p = record_->b2->GetPosition();
        return {p.x, p.y};
    }
    return object().position().xy();
}

float Body::rotation() const {
    if (record_) return record_->b2->GetAngle() * mathf::rad2deg;
    return object().eulerZ();
}

Vec2 Body::worldCentreOfMass() const {
    if (record_) {
        b2Vec2 p = record_->b2->GetWorldCenter();
        return {p.x, p.y};
    }
    // Without a record no centre of mass is known, so the object's position stands in.
    return object().position().xy();
}

void Body::onEnable() {
    sim(*this).addBody(*this);
}
void Body::onDisable() {
    sim(*this).removeBody(*this);
}
void Body::destroyed() {
    sim(*this).partnerGone(*this);
}

void Body::describe(TypeBuilder<Body>& t) {
    t.field("bodyType", &Body::type_);
    t.field("mass", &Body::mass_);
    t.field("gravityScale", &Body::gravityScale_);
    t.field("linearDamping", &Body::linearDamping_);
    t.field("angularDamping", &Body::angularDamping_);
    t.field("constraints", &Body::constraints_);
    t.field("interpolation", &Body::interpolation_);
    t.field("kinematicContacts", &Body::kinematicContacts_);
    t.field("velocity", &Body::velocity_);
    t.field("angularVelocity", &Body::angularVelocity_);
    t.field("material", &Body::material_);
}

} // namespace engine
