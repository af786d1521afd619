#pragma once
// Stand-in for the tutorial director until it lands: chests tell it when one opens, and it keeps the
// count of practice barrels.
#include "engine/core/component.hpp"

namespace game {

class TutoManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TutoManager>& t) {
        t.field("barrels", &TutoManager::barrels);
        t.method("OpenedChest", &TutoManager::OpenedChest);
    }

    int barrels = 0;

    // Waiting for the director itself: the chest hint it shows next.
    void OpenedChest() {}
};

} // namespace game
