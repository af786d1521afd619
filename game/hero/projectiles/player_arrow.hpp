#pragma once
// The hero's arrow. For now only its presence, which tells the hero's body that its own arrows never
// hurt him; the flight and its contacts come with the hero's projectiles.
#include "engine/core/component.hpp"

namespace game {

class PlayerArrow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlayerArrow>&) {}
};

} // namespace game
