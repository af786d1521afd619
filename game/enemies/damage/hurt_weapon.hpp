#pragma once
// Marks an enemy weapon's hurt box: the hero judges the side of such an attack from the weapon's
// holder, its parent, rather than from the weapon itself.
#include "engine/core/component.hpp"

namespace game {

class HurtWeapon : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HurtWeapon>&) {}
};

} // namespace game
