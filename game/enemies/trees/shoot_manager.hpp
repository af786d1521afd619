#pragma once
// Stand-in for the archer's shooting until it lands: only there to be switched off at death.
#include "engine/core/component.hpp"

namespace game {

class ShootManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShootManager>&) {}
};

} // namespace game
