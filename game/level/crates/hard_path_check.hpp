#pragma once
// The check zone of the three-box puzzle: the hero walking in asks the puzzle to refill its boxes.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HardPathController;

class HardPathCheck : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HardPathCheck>&) {}

    engine::Ref<HardPathController> hardPathController;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
