#pragma once
// At a water edge: while the hero passes, the edge's sprite shape is drawn in front of him, and 1.5 s
// after he has left it goes back behind.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class OutWaterWorkaround : public engine::Component {
public:
    static void describe(engine::TypeBuilder<OutWaterWorkaround>& t);

    engine::Ref<engine::Object> objectToChangeLayerOrder;

    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
    void DelaySorting();

private:
    void SetOrder(int order);
};

} // namespace game
