#pragma once
// Alternates two shuriken throwers: one throw every half cadence, each thrower in turn.
#include "engine/core/component.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"

namespace game {

class ShurikenThrowManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShurikenThrowManager>& t);

    engine::Ref<ShurikenThrower> thrower1;
    engine::Ref<ShurikenThrower> thrower2;
    float totalCadence = 2;
    float timeSinceLastThrow = 0;
    bool toggleThrower = false;

    void frame() override;
};

} // namespace game
