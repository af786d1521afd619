#pragma once
// Stand-in for a bird that flies off when scared, until it lands; a rolling rock only raises its flag.
#include "engine/core/component.hpp"

namespace game {

class FlyingBird : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FlyingBird>& t) { t.field("itsTimeToFly", &FlyingBird::itsTimeToFly); }

    bool itsTimeToFly = false;
};

} // namespace game
