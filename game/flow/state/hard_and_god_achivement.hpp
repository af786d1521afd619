#pragma once
// An empty hook the scene data attaches; enabling it does nothing.
#include "engine/core/component.hpp"

namespace game {

class HardAndGodAchivement : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HardAndGodAchivement>& t) {}
};

} // namespace game
