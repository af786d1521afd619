#pragma once
// What the two scripted arrows share: a flight along a parabola 2 units above the straight line from the
// launch point to the aim point, a detection circle at the head, and the turn into a physical arrow
// after a hit or at the aim point. An arrow becomes spent (tag "Arrow", harmless) 0.1 s after it has
// caught something in its circle.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Body;
class CapsuleCollider;
class Collider;
} // namespace engine

namespace game {

class ArcArrow : public engine::Component {
public:
    template <class T> static void describeArc(engine::TypeBuilder<T>& t) {
        t.field("archer", &T::archer)
            .field("target", &T::target)
            .field("speed", &T::speed)
            .field("hitsmth", &T::hitsmth)
            .field("detectionRange", &T::detectionRange)
            .field("allMasks", &T::allMasks)
            .field("arrowNum", &T::arrowNum);
    }

    engine::Vec3 archer{};
    engine::Vec3 target{};
    engine::Vec3 originalArcher{};
    engine::Vec3 originalTarget{};
    float speed = 10;
    engine::Ref<engine::Object> hitsmth;
    float detectionRange = 0;
    engine::LayerMask allMasks{};
    int arrowNum = 0;
    bool targetReached = false;
    bool addedForce = false;
    bool startCheking = false;
    float dist = 0;
    float nextX = 0;
    float baseY = 0;
    float height = 0;
    float angle = 0;
    engine::Vec3 movePosition{};

    void frame() override;

protected:
    void storeFlight(engine::Vec3 archerPos, engine::Vec3 targetPos);
    void takeBodyAndCollider();
    // What a detection other than the hero tells the shooter.
    virtual void tellShooterMissed() = 0;

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::CapsuleCollider> capsule;

private:
    void arcStep(float dt);
    void turnPhysical(float force);
    engine::Routine becomeSpent();

    bool spentPending_ = false;
};

} // namespace game
