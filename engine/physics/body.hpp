#pragma once
// A simulated body: its object's pose follows the simulation, and code that moves the object (or its
// parent) teleports it before the next step, velocity kept. Angles and angular velocities in degrees.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/physics/runtime_link.hpp"

namespace engine {

namespace detail {
struct BodyRecord;
class PhysicsWorld;
} // namespace detail

enum class BodyType { Dynamic, Kinematic, Static };
std::vector<std::string> enumNames(BodyType);

// Bit 1 freezes x, bit 2 y, bit 4 rotation; the values are the combinations.
enum class BodyConstraints {
    None,
    FreezeX,
    FreezeY,
    FreezePosition,
    FreezeRotation,
    FreezeXRotation,
    FreezeYRotation,
    FreezeAll
};
std::vector<std::string> enumNames(BodyConstraints);

enum class BodyInterpolation { None, Interpolate, Extrapolate };
std::vector<std::string> enumNames(BodyInterpolation);

enum class ForceSpace { World, Local };

class Body : public Component {
public:
    BodyType type() const { return type_; }
    void setType(BodyType type);
    bool isDynamic() const { return type_ == BodyType::Dynamic; }
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float speed() const { return velocity().length(); }
    float speedSq() const { return velocity().sqrLength(); }
    // Degrees per second, positive counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degPerSecond);

    // The mass field, independent of collider area; inertia comes from the shapes, scaled to it.
    float mass() const { return mass_; }
    void setMass(float mass);
    float inertia() const;
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);

    // At the centre of mass; the velocity changes at once.
    void applyImpulse(Vec2 impulse);
    void applyAngularImpulse(float impulse);
    // Accumulate, act during the next step, then clear.
    void applyForce(Vec2 force, ForceSpace space = ForceSpace::World);
    void applyForceAt(Vec2 force, Vec2 worldPoint);
    void applyTorque(float torque);

    // Kinematic: reaches the target in the next step, moving at Δ/step during it, then snaps onto it and
    // gets its previous velocity back. Dynamic: the same velocity for the step, no snap.
    void moveTo(Vec2 position);
    void turnTo(float degrees);

    BodyConstraints constraints() const { return constraints_; }
    void setConstraints(BodyConstraints c);
    bool frozenX() const { return (static_cast<int>(constraints_) & 1) != 0; }
    bool frozenY() const { return (static_cast<int>(constraints_) & 2) != 0; }
    bool frozenRotation() const { return (static_cast<int>(constraints_) & 4) != 0; }

    BodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(BodyInterpolation i) { interpolation_ = i; }

    // Body-level material; a collider's own wins.
    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<PhysicsMaterial> m) {
        material_ = std::move(m);
        PhysicsMaterial::noteChange();
    }

    // A kinematic body with this flag reports collisions with kinematic and static bodies (no response).
    bool kinematicContacts() const { return kinematicContacts_; }
    void setKinematicContacts(bool on) { kinematicContacts_ = on; }

    // Where the simulation has it (the object's pose when not simulated).
    Vec2 position() const;
    float rotation() const;
    Vec2 worldCentreOfMass() const;
    bool simulated() const { return static_cast<bool>(record_); }

    // The separate 3D gravity some game code reads.
    static float gravity3D() { return 9.81f; }

    void onEnable() override;
    void onDisable() override;
    void destroyed() override;
    static void describe(TypeBuilder<Body>& t);

private:
    friend class detail::PhysicsWorld;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    BodyConstraints constraints_ = BodyConstraints::None;
    BodyInterpolation interpolation_ = BodyInterpolation::None;
    bool kinematicContacts_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
    RuntimeLink<detail::BodyRecord> record_;
};

} // namespace engine
