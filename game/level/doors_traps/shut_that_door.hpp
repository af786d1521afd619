#pragma once
// A zone that shuts an open sliding door behind the hero as he passes.
#include "engine/core/component.hpp"

namespace game {

class AutomaticDoor;
class LeversNTrapsController;

class ShutThatDoor : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShutThatDoor>& t);

    int doorID = 0;
    engine::Ref<LeversNTrapsController> leversNTrapsController;
    engine::Ref<AutomaticDoor> automaticDoor;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
