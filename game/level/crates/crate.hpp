#pragma once
// Stand-in for a crate until it lands; the scene manager finds and counts it, and the hero's strike and
// projectiles break it.
#include "engine/core/component.hpp"

namespace game {

class Crate : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Crate>& t) { t.method("Break", &Crate::Break); }

    // Waiting for the crate itself: the ruins, the gift and the count.
    void Break() {}
};

} // namespace game
