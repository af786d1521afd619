#pragma once
// Stand-in for a shuriken thrower until it lands: the fields levers and the alternating dispenser use,
// and a throw that does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class ShurikenThrower : public engine::Component {
public:
    bool alwaysThrow = false;
    float throwCadence = 0;
    float delayStart = 0;

    void Throw() {}
};

} // namespace game
