#pragma once
// Stand-in for the stun stars until the skeleton's rise cycle lands: the skeleton they belong to. Keeping
// them over its head, and removing them once it lies down, waits for that cycle.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class StarsThatFollow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StarsThatFollow>& t) {
        t.field("whoToFollow", &StarsThatFollow::whoToFollow);
    }

    engine::Ref<engine::Object> whoToFollow;
};

} // namespace game
