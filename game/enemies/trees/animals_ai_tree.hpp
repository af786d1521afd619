#pragma once
// Stand-in for the animal behaviour tree until it lands: the aggressiveness switch and the kinds the
// damage rules tell apart.
#include "engine/core/component.hpp"

namespace game {

class AnimalsAITree : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AnimalsAITree>& t) {
        t.field("isBoar", &AnimalsAITree::isBoar)
            .field("isSpider", &AnimalsAITree::isSpider)
            .field("isGoblinBoar", &AnimalsAITree::isGoblinBoar);
    }

    bool isAgressive = false;
    bool isBoar = false;
    bool isSpider = false;
    // The boar a dead goblin rider leaves behind.
    bool isGoblinBoar = false;
};

} // namespace game
