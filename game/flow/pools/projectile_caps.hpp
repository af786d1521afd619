#pragma once
// The caps on projectiles that stay in the map after use: the scene manager lists them in creation
// order (arrows, enemy arrows, hammers, plungers), and when a kind is over its cap the oldest goes.
// The scene manager's DeleteFirst* and UnplugPlunger operations are these, on its own lists.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ProjectileCaps {
public:
    using List = std::vector<engine::Ref<engine::Object>>;

    // Caps: a kind's oldest goes once its counter is above these.
    static constexpr int kMaxArrows = 10;
    static constexpr int kMaxEnemyArrows = 5;
    static constexpr int kMaxHammers = 10;
    static constexpr int kMaxPlungers = 3;

    // The oldest arrow goes unless it is a plunger plugged into a wall; the counter stays, as it counts
    // the arrows made since the last reset.
    static void DeleteFirstArrow(List& arrowsInGame);
    static void DeleteFirstEArrows(List& enemyArrowsInGame);
    static void DeleteFirstHammer(List& hammersInGame);
    // The counter stays: it numbers the plungers.
    static void DeleteFirstPlunger(List& plungersInGame);
    // The first existing plunger with that number falls off its wall.
    static void UnplugPlunger(const List& plungersInGame, int plungerNum);
};

} // namespace game
