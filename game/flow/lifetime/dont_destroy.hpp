#pragma once
// Keeps its object across scene loads (the touch-button position holders and whatever the scene data
// gives it to).
#include "engine/core/component.hpp"

namespace game {

class DontDestroy : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DontDestroy>& t) {}
    void begin() override;
};

} // namespace game
