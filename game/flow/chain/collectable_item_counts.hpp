/*
 * Marks a token with the counter it belongs to, through flags that describe exposes to the scene
 * data under the fields' own names; it carries data only and has no behaviour.
 */
#pragma once
// Carried by each completion-screen token: which found number on the counter the token raises.
#include "engine/core/component.hpp"

namespace game {

class collectableItemCounts : public engine::Component {
public:
    static void describe(engine::TypeBuilder<collectableItemCounts>& t) {
        t.field("TxtCoins", &collectableItemCounts::TxtCoins)
            .field("TxtSecret", &collectableItemCounts::TxtSecret)
            .field("TxtKeys", &collectableItemCounts::TxtKeys)
            .field("TxtChests", &collectableItemCounts::TxtChests)
            .field("TxtCrates", &collectableItemCounts::TxtCrates)
            .field("TxtEnemyDeaths", &collectableItemCounts::TxtEnemyDeaths)
            .field("TxtCollectables", &collectableItemCounts::TxtCollectables);
    }

    // Every flag starts false, so a token whose data sets none of them names no counter. The type
    // does not enforce that just one is set; that is up to the data.
    bool TxtCoins = false;
    bool TxtSecret = false;
    bool TxtKeys = false;
    bool TxtChests = false;
    bool TxtCrates = false;
    bool TxtEnemyDeaths = false;
    bool TxtCollectables = false;
};

} // namespace game
