#pragma once
// Keeps god mode on: switches it on at start and again in every frame something switched it off.
#include "engine/core/component.hpp"

namespace game {

class ForceGodMode : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ForceGodMode>& t) {}
    void begin() override;
    void frame() override;
};

} // namespace game
