#pragma once
// Marks a close-combat enemy in the scene data; it holds nothing.
#include "engine/core/component.hpp"

namespace game {

class EnemyMelee : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemyMelee>&) {}
};

} // namespace game
