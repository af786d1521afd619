#pragma once
// Enemies along a ground stretch: a place held for them, with no behaviour yet.
#include "engine/core/component.hpp"
#include "engine/tilemap/cell.hpp"

namespace game {

class PopulateEnemies : public engine::Component {
public:
    void AddEnemies(engine::Cell startTilePos, int length) {}
};

} // namespace game
