#pragma once
// A zone that makes the hidden arrow throwers of its id show themselves and shoot when the hero enters.
#include "engine/core/component.hpp"

namespace game {

class LeversNTrapsController;

class SoilTrap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SoilTrap>& t);

    int soilTrapID = 0;
    engine::Ref<LeversNTrapsController> trpController;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
