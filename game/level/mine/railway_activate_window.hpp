#pragma once
// A trigger area before a switch: while the ridden trolley is inside it, pushing up switches the branch.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class RailwayController;

class RailwayActivateWindow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RailwayActivateWindow>&) {}

    int trolleyLayer = -1;
    engine::Ref<RailwayController> railwayController;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void Set(engine::Collider& other, bool inside);
};

} // namespace game
