// Assembling the shipped piece sets: the flat row and the labyrinth walk over the 8-column grid, the
// pieces' places, the pools used once, the same world for the same seed, and the merge of the tiles.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/brand_new_world.hpp"
#include "game/worldgen/random_rooms.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using worldgentest::CellOfPiece;
using worldgentest::GeneratorScene;

// The level numbers the tests pass in: 1 builds the single flat row, 2 the labyrinth of two rows.
constexpr int kFlat = 1;
constexpr int kLabyrinth = 2;

// Every position is 35 times a column by 0 or 15, in whole numbers, and no cell holds two pieces.
void expectOnTheGrid(const std::vector<engine::Vec3>& positions, const std::vector<CellOfPiece>& cells,
                     bool upperRowAllowed) {
    // Cells taken so far. An insert that reports false means an earlier piece already lies in that
    // cell.
    std::set<CellOfPiece> seen;
    // The two lists run in parallel, one entry per piece, so cells must be at least as long as
    // positions.
    for (size_t i = 0; i < positions.size(); ++i) {
        const engine::Vec3 p = positions[i];
        // Comparing floats exactly is fine here: the largest value is 35 times 7, 245, and a float
        // holds whole numbers of that size without rounding.
        EXPECT_EQ(p.x, 35.0f * static_cast<float>(cells[i].column)) << "piece " << i;
        EXPECT_TRUE(p.y == 0 || (upperRowAllowed && p.y == 15)) << "piece " << i << " at y " << p.y;
        EXPECT_EQ(p.x, std::trunc(p.x));
        EXPECT_GE(cells[i].column, 0);
        EXPECT_LT(cells[i].column, 8);
        EXPECT_TRUE(seen.insert(cells[i]).second)
            << "two pieces in column " << cells[i].column << " row " << cells[i].row;
    }
}

class FlatAssembly : public GeneratorScene, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(FlatAssembly, EightPiecesInARowEachUsedOnce) {
    std::vector<engine::Vec3> positions;
    // Returns the cells in the order the pieces were placed and fills positions in the same order.
    const auto cells = generate(kFlat, GetParam(), &positions);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_FALSE(generator->labyrinth);
    EXPECT_EQ(generator->rows, 1);
    EXPECT_EQ(generator->columns, 8);
    expectOnTheGrid(positions, cells, false);
    // The index in the list equals the column, so the row is laid from left to right without gaps.
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(cells[static_cast<size_t>(column)].column, column);
    std::set<std::string> names;
    for (const auto& piece : generator->placedPieces())
        EXPECT_TRUE(names.insert(piece->name()).second) << piece->name() << " placed twice";
    // Ten shipped pieces, eight used: two stay in the pool.
    EXPECT_EQ(generator->flatMapPieces.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlatAssembly, ::testing::Values(1u, 2u, 7u, 11u, 12345u));

class LabyrinthAssembly : public GeneratorScene, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(LabyrinthAssembly, OnePathFromTheLeftEdgeToTheRightEdge) {
    std::vector<engine::Vec3> positions;
    const auto cells = generate(kLabyrinth, GetParam(), &positions);
    ASSERT_FALSE(cells.empty());
    EXPECT_TRUE(generator->labyrinth);
    EXPECT_EQ(generator->rows, 2);
    // The list covers the whole grid, 2 rows by 8 columns, whereas the walk itself takes between 8
    // and 16 of those cells.
    EXPECT_EQ(generator->ListMapCoordenates.size(), 16u);
    expectOnTheGrid(positions, cells, true);
    // Column by column from 0 to 7, one or two pieces in each; a column of two is one climb or one fall.
    std::map<int, int> perColumn;
    for (const CellOfPiece& c : cells)
        ++perColumn[c.column];
    // The grid check above already limits columns to 0 to 7, so eight different ones mean that
    // none was skipped.
    EXPECT_EQ(perColumn.size(), 8u);
    for (const auto& [column, count] : perColumn) {
        EXPECT_GE(count, 1) << column;
        EXPECT_LE(count, 2) << column;
    }
    EXPECT_EQ(cells.front().column, 0);
    EXPECT_EQ(cells.back().column, 7);
    // Each piece is compared with the one before it, so the order of cells matters. From column 3
    // in the lower row, the next may be column 4 in the lower row or column 3 in the upper one.
    // Column 4 in the upper row would be a diagonal and fails, and so does a step to the left.
    for (size_t i = 1; i < cells.size(); ++i) {
        const bool right = cells[i].column == cells[i - 1].column + 1 && cells[i].row == cells[i - 1].row;
        const bool vertical = cells[i].column == cells[i - 1].column && cells[i].row != cells[i - 1].row;
        EXPECT_TRUE(right || vertical) << "step " << i;
    }
}

// The end of a Range is left out, so this runs seeds 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, LabyrinthAssembly, ::testing::Range<uint64_t>(1, 21));

TEST_F(GeneratorScene, TheFirstLabyrinthPieceLiesInEitherRow) {
    std::set<float> firstRows;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        game::BrandNewWorld& fresh = world().createObject("Generator").add<game::BrandNewWorld>();
        // Seeded after the generator is created and right before NewCell, so draws made in between
        // cannot shift the sequence.
        engine::Random::global().seed(seed);
        ASSERT_TRUE(fresh.NewCell(kLabyrinth));
        ASSERT_FALSE(fresh.placedPieces().empty());
        const engine::Vec3 first = fresh.placedPieces().front()->position();
        EXPECT_EQ(first.x, 0);
        firstRows.insert(first.y);
    }
    // The seeds are fixed, so the outcome is repeatable. A generator that always started in the
    // same row would leave one entry here instead of two.
    EXPECT_EQ(firstRows, (std::set<float>{0, 15}));
}

TEST_F(GeneratorScene, TheSameSeedGivesTheSameWorld) {
    // Builds a new generator for each call and writes every piece as name@x,y in placing order, so
    // equal lists mean the same pieces in the same places and the same order.
    auto names = [&](int level, uint64_t seed) {
        std::vector<std::string> out;
        game::BrandNewWorld& fresh = world().createObject("Generator").add<game::BrandNewWorld>();
        engine::Random::global().seed(seed);
        fresh.NewCell(level);
        for (const auto& piece : fresh.placedPieces())
            out.push_back(piece->name() + "@" + std::to_string(piece->position().x) + "," +
                          std::to_string(piece->position().y));
        return out;
    };
    EXPECT_EQ(names(kLabyrinth, 5), names(kLabyrinth, 5));
    EXPECT_EQ(names(kFlat, 5), names(kFlat, 5));
    // Without this, a generator that ignored its seed would pass the two checks above.
    EXPECT_NE(names(kFlat, 5), names(kFlat, 6));
}

TEST_F(GeneratorScene, TheMergeCopiesEveryTileAndKeepsThePiecesObjects) {
    std::vector<engine::Vec3> positions;
    generate(kFlat, 3, &positions);
    // Each flat piece holds two rows of 35 tiles, Flat03 also its shelf of 7; all of them are now in the
    // ground target.
    int tiles = 0;
    // Eight pieces give 560 tiles, or 567 when Flat03 is among those drawn. The sum is taken from
    // the placed pieces because the draw leaves out two of the ten.
    for (const auto& piece : generator->placedPieces())
        tiles += 70 + (piece->name() == "Flat03(Clone)" ? 7 : 0);
    engine::TileLayer& ground = layerNamed("DefGround");
    EXPECT_EQ(ground.tileCount(), tiles);
    EXPECT_EQ(ground.tileAt({0, 0, 0}), "GroundMiddle");
    // Eight pieces of 35 tiles cover x from 0 to 279, so this is the far end of the lower row.
    EXPECT_EQ(ground.tileAt({279, -1, 0}), "GroundFill");
    EXPECT_EQ(layerNamed("DefSlopes").tileCount(), 0);
    // The markers inside the pieces stand under the grid at their world places once the pieces are gone.
    std::vector<engine::Vec3> markers;
    // Has to be gathered before the frame below, since the pieces can no longer be asked for their
    // names afterwards.
    for (const auto& piece : generator->placedPieces())
        if (piece->name() == "Flat02(Clone)" || piece->name() == "Flat07(Clone)") markers.push_back(piece->position());
    // The merged pieces disappear during this frame; until then they can still be read, as the
    // loops above do.
    app().frame();
    for (const auto& piece : generator->placedPieces())
        EXPECT_FALSE(piece) << "a piece outlived the merge";
    engine::Object* grid = world().findByName("GridGround");
    ASSERT_TRUE(grid);
    int spawnMarkers = 0;
    for (engine::Object* child : grid->children())
        if (child->name() == "Spawn") ++spawnMarkers;
    EXPECT_EQ(spawnMarkers, static_cast<int>(markers.size()));
}

TEST_F(GeneratorScene, LevelNumbersAreWrittenInDecimal) {
    engine::LogCapture log;
    // Level 12 has no pieces, so the call returns false and leaves the coordinate list empty. The
    // name it tried to load can still be read from level.
    EXPECT_FALSE(generator->NewCell(12));
    EXPECT_EQ(generator->level, "Level_12");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'Prefabs/MapPieces/Level_12' holds no map pieces"));
    EXPECT_TRUE(generator->ListMapCoordenates.empty());
}

TEST_F(GeneratorScene, TheTestRoomFillsEightByTwoCells) {
    auto* rooms = world().findFirst<game::RandomRooms>().get();
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->level, "Level_01");
    rooms->NewRoom();
    engine::Object* grid = world().findByName("GridTestRoom");
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->numChildren(), 16);
    std::set<CellOfPiece> cells;
    // Children come column by column, lower row first: child 5 lies in column 2 of the upper row,
    // at x 70 and y 15.
    for (int i = 0; i < 16; ++i) {
        const engine::Vec3 p = grid->child(i)->position();
        EXPECT_EQ(p.x, 35.0f * static_cast<float>(i / 2));
        EXPECT_EQ(p.y, i % 2 == 0 ? 0.0f : 15.0f);
        cells.insert({static_cast<int>(p.x) / 35, static_cast<int>(p.y) / 15});
    }
    EXPECT_EQ(cells.size(), 16u);
}

} // namespace
