#pragma once
// Stand-in for the walking enemies' jump until it lands: the throw of a goblin left by a dead rider does
// nothing yet.
#include "engine/core/component.hpp"

namespace game {

class EnemieJump : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemieJump>& t) {
        t.method("InstanciatedGoblinByBoarDeath", &EnemieJump::InstanciatedGoblinByBoarDeath);
    }

    // Waits for the melee trees: does nothing yet.
    void InstanciatedGoblinByBoarDeath() {}
};

} // namespace game
