#pragma once
// Ends a death effect: the last frame of its animation calls EndAnim, which removes the effect's object.
#include "engine/core/component.hpp"

namespace game {

class EnemyDeathAnim : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemyDeathAnim>& t);

    void EndAnim();
};

} // namespace game
