#pragma once
// Lets its object fall through every death line that is active when it is enabled.
#include "engine/core/component.hpp"

namespace game {

class IgnoreDeathLine : public engine::Component {
public:
    static void describe(engine::TypeBuilder<IgnoreDeathLine>&) {}

    void onEnable() override;
};

} // namespace game
