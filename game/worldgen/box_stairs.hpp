#pragma once
// Stairs of boxes along a ground stretch: a place held for them, with no behaviour yet.
#include "engine/core/component.hpp"
#include "engine/tilemap/cell.hpp"

namespace game {

class BoxStairs : public engine::Component {
public:
    void AddGroundStairs(engine::Cell startTilePos, int length) {}
};

} // namespace game
