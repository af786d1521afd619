#pragma once
// A leftover door record: an id that nothing switches.
#include "engine/core/component.hpp"

namespace game {

class Door : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Door>& t) { t.field("DoorID", &Door::DoorID); }

    int DoorID = 0;
};

} // namespace game
