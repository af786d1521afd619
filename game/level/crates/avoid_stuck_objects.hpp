#pragma once
// A trigger zone under a platform that lets a crate caught in it fall through: the platform and the crate
// ignore each other for two seconds, one crate at a time.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class AvoidStuckObjects : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AvoidStuckObjects>& t);

    engine::Ref<engine::Collider> platformCollider;
    engine::Ref<engine::Collider> barrelCollider;
    bool isCollisionIgnored = false;

    void triggerStay(engine::Collider& other) override;

private:
    engine::Routine RestoreCollision();
};

} // namespace game
