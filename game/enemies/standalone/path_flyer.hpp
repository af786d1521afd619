#pragma once
// What the bat and the bee share: the flight along the paths their requester finds (to the hero while
// they have him, else to a destination of their own), the look for the hero in a circle, the parts they
// take at the start and the bomb that wakes them. Each flyer adds its own hunt and binds the fields under
// its own type.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class Collider;
class PathRequester;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class EnemiesDamage;

class PathFlyer : public engine::Component {
public:
    // The fields every flyer binds first, under the same names, and the path request it repeats.
    template <class T> static void describeFlyer(engine::TypeBuilder<T>& t) {
        t.field("target", &T::target)
            .field("speed", &T::speed)
            .field("nextWaypointDistance", &T::nextWaypointDistance)
            .field("checkPlayerRadius", &T::checkPlayerRadius)
            .field("playerMask", &T::playerMask)
            .field("distanceToPlayer", &T::distanceToPlayer);
        t.method("UpdatePath", &T::UpdatePath);
    }

    engine::Ref<engine::Object> target;
    float speed = 0;
    float nextWaypointDistance = 3;
    std::optional<engine::Path> path;
    int currentWaypoint = 0;
    engine::Ref<engine::PathRequester> seeker;
    engine::Ref<engine::Body> rb;
    std::vector<engine::Collider*> hitSurroundings; // the last look only; never kept past the frame
    float checkPlayerRadius = 0;
    engine::LayerMask playerMask{};
    engine::Ref<engine::Object> player;
    engine::Ref<engine::StateAnimator> animator;
    float distanceToPlayer = 0;
    bool awake = false;
    engine::Vec2 newDestination{};
    engine::Vec2 startingPos{};
    int MaxHealth = 0;

    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;

    // Asks for a path to the target, or while awake without one to `newDestination`, once the requester
    // is free; a dead flyer asks no more.
    void UpdatePath();
    void OnPathComplete(const engine::Path& p);

protected:
    // How often the path is asked for again, in seconds.
    static constexpr double kRepathPeriod = 0.5;

    // The requester and the body, and the start, which is home.
    void takeFlightParts();
    // The colliders of the player mask in the circle, kept in `hitSurroundings` for the frame; the first
    // one on the hero's body, or none.
    engine::Object* heroInCircle();
    // One frame's push along the path, facing the way it flies.
    void fly(float dt);

    engine::Ref<EnemiesDamage> damage_;

private:
    void wakeByBomb(engine::Object& other);
    bool seekerDone() const;
};

} // namespace game
