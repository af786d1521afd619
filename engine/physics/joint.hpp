#pragma once
// The base of the joints: joins the nearest body at or above its object to a partner body (none = the
// world). Changing the partner, the anchors or the enabled state recreates the joint before the next step.
// When the partner's body goes, the joint is removed and stays inactive until a new partner is set.
#include "engine/core/component.hpp"
#include "engine/physics/runtime_link.hpp"

namespace engine {

class Body;
namespace detail {
struct JointRecord;
class PhysicsWorld;
} // namespace detail

class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint&) = default;

    // Tests false once the partner's body is destroyed.
    const Ref<Body>& partner() const { return partner_; }
    void setPartner(Body* partner);
    void connectToWorld() { setPartner(nullptr); }
    Object* partnerObject() const;
    // False after the partner went and before a new one was set.
    bool partnerLost() const { return partnerLost_; }

    // In the own object's coordinates.
    Vec2 ownAnchor() const { return ownAnchor_; }
    void setOwnAnchor(Vec2 a);
    // In the partner's coordinates (world coordinates with no partner).
    Vec2 partnerAnchor() const { return partnerAnchor_; }
    void setPartnerAnchor(Vec2 a);
    // The partner anchor follows the own anchor's place when the joint is made.
    bool autoPartnerAnchor() const { return autoPartnerAnchor_; }
    void setAutoPartnerAnchor(bool on);
    bool collideConnected() const { return collideConnected_; }
    void setCollideConnected(bool on);

    // The joint exists in the simulation.
    bool connected() const;
    // The body this joint moves (nearest at or above its object), or none.
    Body* ownBody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    template <class T> static void describeCommon(TypeBuilder<T>& t) {
        t.template field<Ref<Body>>("partner", &T::partner_);
        t.template field<Vec2>("ownAnchor", &T::ownAnchor_);
        t.template field<Vec2>("partnerAnchor", &T::partnerAnchor_);
        t.template field<bool>("autoPartnerAnchor", &T::autoPartnerAnchor_);
        t.template field<bool>("collideConnected", &T::collideConnected_);
    }
    void changed();

    Ref<Body> partner_;
    Vec2 ownAnchor_{};
    Vec2 partnerAnchor_{};
    bool autoPartnerAnchor_ = true;
    bool collideConnected_ = false;
    bool partnerLost_ = false;
    RuntimeLink<detail::JointRecord> record_;

private:
    friend class detail::PhysicsWorld;
};

} // namespace engine
