#pragma once
// Stand-in for the archer's tree until it lands: only there to be found and switched off at death.
#include "engine/core/component.hpp"

namespace game {

class GoblinsArcher : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GoblinsArcher>&) {}
};

} // namespace game
