#pragma once
// Stand-in for the last map's director until it lands: rolling the credits does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class Map09Manager : public engine::Component {
public:
    void ActivateFakeCredits(bool creditsAreFake) { (void)creditsAreFake; }
};

} // namespace game
