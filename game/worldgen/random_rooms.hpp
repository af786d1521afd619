/*
 * Declares the component that fills the test grid, with the layout constants that fix where each
 * room starts and the level name that selects the template folder.
 */
#pragma once
// The test room: a fixed 8 by 2 grid filled with random room pieces, which may repeat.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game {

class RandomRooms : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RandomRooms>& t);

    static constexpr const char* kGridName = "GridTestRoom";
    static constexpr const char* kRoomsRoot = "Prefabs/RoomPieces";
    static constexpr int kColumns = 8;
    // With eight columns the room origins run from x = 0 to x = 245.
    static constexpr float kCellWidth = 35;
    static constexpr float kUpperRow = 15;

    engine::Ref<engine::CellGrid> grid;
    std::string level = "Level_01";
    // Refilled for each room; the shared pointers keep the templates of the latest load alive.
    std::vector<std::shared_ptr<const engine::Template>> mapPieces;
    // Overwritten by each room placed, so after NewRoom it refers to the last one's tile layer, if
    // that room has one.
    engine::Ref<engine::TileLayer> tilemap;

    void NewRoom();
    void AddRandomRoomPiece(float xMin, float xMax, float yMin);
};

} // namespace game
