#pragma once
// The waypoint trolley's boarding collider: the hero touching it rides the platform from then on.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Object;
} // namespace engine

namespace game {

class FakeMove;

class FakeTrolleyGrabber : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FakeTrolleyGrabber>& t);

    engine::Ref<engine::Object> playerMask;
    engine::Ref<engine::Body> platformRigidbody;
    engine::Ref<FakeMove> fakeMove;

    void begin() override;
    void collisionBegin(const engine::Collision& col) override;
};

} // namespace game
