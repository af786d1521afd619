#pragma once
// A piston: it rises to `upDistance` above its start, pauses, sinks to `downDistance` below it, pauses and
// rises again; an optional edge collider follows its bottom.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class EdgeCollider;
}

namespace game {

class SmashingObject : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SmashingObject>& t);

    float upVelocity = 2;
    float downVelocity = 1;
    float upDistance = 3;
    float downDistance = 3;
    float timeAtTop = 1;
    float timeAtBottom = 1;
    engine::Ref<engine::EdgeCollider> edgeCollider;
    engine::Vec2 startEdgeColPos{};
    float colliderHeightOffset = 1.5f;
    engine::Vec2 startPosition{};
    bool goingUp = true;
    float targetPositionY = 0;
    float waitTimer = 0;
    engine::Vec2 bottomPoint{};

    void begin() override;
    void frame() override;

private:
    void updateEdge();
};

} // namespace game
