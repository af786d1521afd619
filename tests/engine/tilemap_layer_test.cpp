// Tile layers on a grid: cells, bounds, world corners, and the row runs tile colliders are made of.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "engine/tilemap/tile_rows.hpp"

using namespace engine;

namespace {

// Checks a tile layer that sits on a child of the grid object, from single tiles up to the runs
// merged from them. The fixture is built afresh for each test, and its members depend on their
// order: the world comes from the app, the objects from the world and the components from the
// objects. The last test needs none of this and calls mergeTileRows on a plain map.
struct TilemapLayer : ::testing::Test {
    Application app;
    World& w = app.world();
    Object& gridObj = w.createObject("Grid");
    CellGrid& grid = gridObj.add<CellGrid>();
    Object& layerObj = w.createObject("DefGround", &gridObj);
    TileLayer& layer = layerObj.add<TileLayer>();
};

TEST_F(TilemapLayer, PlacesReadsAndClearsTilesByName) {
    EXPECT_FALSE(layer.occupied({1, 2, 0}));
    EXPECT_EQ(layer.tileAt({1, 2, 0}), "");
    layer.place({1, 2, 0}, "Grass");
    const uint64_t v = layer.version();
    layer.place({1, 2, 0}, "Grass"); // no change
    EXPECT_EQ(layer.version(), v);
    EXPECT_TRUE(layer.occupied({1, 2, 0}));
    EXPECT_EQ(layer.tileAt({1, 2, 0}), "Grass");
    layer.place({1, 2, 0}, "");
    EXPECT_FALSE(layer.occupied({1, 2, 0}));
    EXPECT_EQ(layer.tileCount(), 0);
    EXPECT_EQ(layer.name(), "DefGround");
}

TEST_F(TilemapLayer, CellBoxSpansTheTilesAndIsWalkedXFirstThenYThenZ) {
    EXPECT_TRUE(layer.cellBox().empty());
    layer.place({-1, 0, 0}, "A");
    layer.place({1, 1, 0}, "B");
    CellBox box = layer.cellBox();
    EXPECT_EQ(box.min, (Cell{-1, 0, 0}));
    // Both ends count: x from -1 to 1 is 3 cells, y from 0 to 1 is 2, and the single z level is 1.
    EXPECT_EQ(box.size, (Cell{3, 2, 1}));
    // The walk covers the whole box, so four of these six cells hold no tile.
    const std::vector<Cell> expected = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(box.cells(), expected);
    CellBox deep{{0, 0, 0}, {2, 1, 2}};
    EXPECT_EQ(deep.cells(), (std::vector<Cell>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
}

TEST_F(TilemapLayer, CellCornerIsTheLowerLeftInWorldThroughGridAndTransform) {
    grid.cellSize = {2, 0.5f};
    gridObj.setPosition({10, 20, 0});
    layerObj.setLocalPosition({1, 0, 0});
    EXPECT_EQ(layer.cellCorner({0, 0, 0}), (Vec3{11, 20, 0}));
    // x is 10 + 1 + 3 × 2 = 17 and y is 20 - 2 × 0.5 = 19.
    EXPECT_EQ(layer.cellCorner({3, -2, 0}), (Vec3{17, 19, 0}));
    EXPECT_EQ(layer.cellCentre({0, 0, 0}), (Vec3{12, 20.25f, 0}));
    // Cells round down, not towards zero: (19.1 - 20) / 0.5 is -1.8, which must give -2.
    EXPECT_EQ(layer.cellAt({16.9f, 19.1f, 0}), (Cell{2, -2, 0}));
}

TEST_F(TilemapLayer, AuthoredTilesArriveAtWakeAndMismatchedListsAreReported) {
    // A staged object wakes only when committed, which leaves time to fill its authored lists
    // first.
    Object& piece = w.createStaged("Piece", &gridObj);
    auto& authored = piece.add<TileLayer>();
    const TypeInfo& info = TypeRegistry::instance().of(typeid(TileLayer));
    (void)info;
    registerComponent<TileLayer>("TileLayer");
    const TypeInfo* reg = TypeRegistry::instance().find("TileLayer");
    ASSERT_NE(reg, nullptr);
    *static_cast<std::vector<Vec3>*>(reg->field("tileCells")->address(authored)) = {{0, 0, 0}, {1, 0, 0}, {5, 5, 0}};
    *static_cast<std::vector<std::string>*>(reg->field("tileNames")->address(authored)) = {"A", "B"};
    // Must exist before the commit, as the error is logged during it.
    LogCapture logs;
    w.commitStaged(piece);
    // Cells and names pair up by index, so the third cell has no name and gets no tile.
    EXPECT_EQ(authored.tileCount(), 2);
    EXPECT_EQ(authored.tileAt({1, 0, 0}), "B");
    EXPECT_TRUE(logs.contains(LogLevel::Error, "3 cells but 2 tile names"));
    Object& copy = w.instantiate(piece);
    EXPECT_EQ(copy.get<TileLayer>()->tileCount(), 2);
}

TEST(TilemapRows, OccupiedCellsMergeIntoRunsPerRowInAFixedOrder) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        std::vector<TileRun> runs;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"one", {{3, 4, 0}}, {{3, 4, 0, 1}}},
        {"a row", {{2, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, 0, 0, 3}}},
        {"a gap splits", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{0, 0, 0, 2}, {3, 0, 0, 1}}},
        {"rows never merge", {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}}, {{0, 0, 0, 1}, {0, 1, 0, 2}}},
        {"negative cells", {{-2, -1, 0}, {-1, -1, 0}, {0, -1, 0}}, {{-2, -1, 0, 3}}},
        {"layers of z apart", {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}}, {{0, 0, 0, 2}, {0, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        std::map<Cell, std::string, CellOrder> tiles;
        // The map sorts by CellOrder, so cells given as 2, 0, 1 still merge into {0, 0, 0, 3}:
        // start cell, then length.
        for (Cell cell : c.cells)
            tiles[cell] = "T";
        std::vector<TileRun> runs = {{9, 9, 9, 9}}; // cleared first
        mergeTileRows(tiles, runs);
        EXPECT_EQ(runs, c.runs) << c.what;
    }
}

} // namespace
