#pragma once
// A platform that travels round the points of an edge collider, one after the other, for ever.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/edge_collider.hpp"

namespace game {

class FollowEdgeCollider : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FollowEdgeCollider>& t);

    engine::Ref<engine::EdgeCollider> edgeCollider;
    float speed = 5;
    // The edge's points, taken at start and used as world coordinates.
    std::vector<engine::Vec2> points;
    int currentPointIndex = 0;

    void begin() override;
    void frame() override;
};

} // namespace game
