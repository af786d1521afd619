#pragma once
// Cuts ropes under the pointer: while the primary button (or a touch) is held, the plain rope part under
// it is destroyed, and what hung from it falls.
#include "engine/core/component.hpp"

namespace game {

class RopeCutter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RopeCutter>&) {}

    void frame() override;
};

} // namespace game
