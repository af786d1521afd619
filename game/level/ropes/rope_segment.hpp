#pragma once
// One part of a rope or chain: at its start it fixes its hinge's anchor on the part above (one part's
// height below that part's origin) or on the hook, and tells the part above that it hangs from it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class RopeSegment : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RopeSegment>& t);

    engine::Ref<engine::Object> connectedAbove;
    engine::Ref<engine::Object> connectedBelow;

    void begin() override;
    void ResetAnchor();
};

} // namespace game
