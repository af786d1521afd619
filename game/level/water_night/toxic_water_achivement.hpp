#pragma once
// A trigger in toxic water; the hero's entry into it has no effect.
#include "engine/core/component.hpp"

namespace game {

class ToxicWaterAchivement : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ToxicWaterAchivement>&) {}
};

} // namespace game
