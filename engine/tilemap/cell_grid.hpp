#pragma once
// The grid its tile layers (child objects) share: the size of one cell in the layers' own units.
#include "engine/core/component.hpp"

namespace engine {

class CellGrid : public Component {
public:
    Vec2 cellSize{1, 1};

    static void describe(TypeBuilder<CellGrid>& t) { t.field("cellSize", &CellGrid::cellSize); }
};

} // namespace engine
