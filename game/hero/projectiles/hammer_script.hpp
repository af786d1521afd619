#pragma once
// The hero's thrown hammer. Its flight and hits are not built yet: for now it only marks the hammer, so
// that what the hammer switches can tell it from anything else that touches it.
#include "engine/core/component.hpp"

namespace game {

class HammerScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HammerScript>&) {}
};

} // namespace game
