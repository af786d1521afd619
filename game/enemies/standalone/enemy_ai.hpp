#pragma once
// A plain path follower: every half second it asks its requester for a way from its body to the target
// set in the scene and pushes the body along the last good answer, facing the way it pushes.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class PathRequester;
} // namespace engine

namespace game {

class enemyAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<enemyAI>& t);

    engine::Ref<engine::Object> target;
    float speed = 200;
    float nextWaypointDistance = 3;
    std::optional<engine::Path> path;
    int currentWaypoint = 0;
    engine::Ref<engine::PathRequester> seeker;
    engine::Ref<engine::Body> rb;

    void begin() override;
    void frame() override;

    void UpdatePath();
    void OnPathComplete(const engine::Path& p);
};

} // namespace game
