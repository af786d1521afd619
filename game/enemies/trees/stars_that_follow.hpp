#pragma once
// The stun stars over a skeleton's head: they follow it while it is up and go when it collapses or is
// gone. A skeleton placed awake, without the rise cycle, counts as always up.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class StarsThatFollow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StarsThatFollow>& t) {
        t.field("whoToFollow", &StarsThatFollow::whoToFollow);
    }

    // Offsets of the stars from the skeleton: behind its face and above its head.
    static constexpr float kBehind = 0.2f;
    static constexpr float kAbove = 0.4f;

    engine::Ref<engine::Object> whoToFollow;

    void frame() override;
};

} // namespace game
