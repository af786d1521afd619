#pragma once
// A hidden block that shows itself and drops hard when fired.
#include "engine/core/component.hpp"

namespace game {

class Trap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Trap>& t);

    int trapID = 0;

    void ActivateTrap(bool reveal);
};

} // namespace game
