#pragma once
// Marks ground whose edge the hero never catches as a ledge.
#include "engine/core/component.hpp"

namespace game {

class NotForLedgeGrabbing : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NotForLedgeGrabbing>&) {}
};

} // namespace game
