// The hero's start cell and the exit cell on a piece, and the whole generated flat world: the hero on
// the first piece, the exit on the last, one unbroken walk between them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/worldgen/box_stairs.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"
#include "game/worldgen/floating_things.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/last_ground_tile_available.hpp"
#include "game/worldgen/populate_enemies.hpp"
#include "game/worldgen/slopes_controller.hpp"
#include "game/worldgen/spawn.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using worldgentest::GeneratorScene;

struct CellCase {
    const char* name;
    std::vector<engine::Cell> tiles;
    engine::Cell start; // the hero's start cell
    engine::Cell exit;  // the exit cell
};

const CellCase kCellCases[] = {
    {"NoTiles", {}, {0, 0, 0}, {0, 0, 0}},
    {"OneTile", {{0, 0, 0}}, {0, 1, 0}, {0, 1, 0}},
    // Tiled above the first tile: the next cell tested is 3 above it, then 6.
    {"TiledAbove", {{0, 0, 0}, {0, 1, 0}, {4, 0, 0}}, {0, 3, 0}, {4, 1, 0}},
    {"ClimbToSix", {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}, {0, 6, 0}, {0, 6, 0}},
    // The lowest row's left-most tile, whatever comes first in the other rows; the exit's column is the
    // right-most one, at its lowest tile.
    {"Rows", {{5, 2, 0}, {3, 1, 0}, {9, 1, 0}, {9, 4, 0}, {7, 0, 0}}, {7, 1, 0}, {9, 2, 0}},
    // Nothing right of column 0: the exit takes cell (0, 0, 0), climbed when it is tiled.
    {"AllLeftOfZero", {{-3, 0, 0}, {-1, 2, 0}}, {-3, 1, 0}, {0, 0, 0}},
    {"ColumnZeroOnly", {{0, 0, 0}, {0, 5, 0}}, {0, 1, 0}, {0, 1, 0}},
};

class PlacementCells : public GeneratorScene, public ::testing::WithParamInterface<CellCase> {};

TEST_P(PlacementCells, StartAndExit) {
    engine::TileLayer& piece = world().createObject("Piece").add<engine::TileLayer>();
    for (const engine::Cell& c : GetParam().tiles)
        piece.place(c, "A");
    EXPECT_EQ(game::FirstGroundTileAvailable::startCell(piece), GetParam().start);
    EXPECT_EQ(game::LastGroundTileAvailable::exitCell(piece), GetParam().exit);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementCells, ::testing::ValuesIn(kCellCases),
                         [](const auto& param) { return std::string(param.param.name); });

class FlatWorld : public GeneratorScene, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(FlatWorld, TheSpawnAndTheExitAreReachable) {
    generate(1, GetParam());
    const engine::Object* exit = world().findByName("Exit(Clone)");
    ASSERT_TRUE(exit);
    auto* vars = world().findFirst<game::GlobalVarsInGame>().get();
    ASSERT_TRUE(vars);
    EXPECT_EQ(vars->firstTileAvailable, (game::GridCell{0, 2, 0}));
    EXPECT_EQ(vars->exitTile, (game::GridCell{34, 2, 0}));
    EXPECT_EQ(exit->position(), (engine::Vec3{279.5f, 2.5f, 0}));
    auto hero = world().findFirst<game::PlayerOneScript>();
    ASSERT_TRUE(hero) << "no hero was placed";
    EXPECT_EQ(hero->object().position(), (engine::Vec3{0.5f, 3.5f, 0}));
    // The respawn starts where the first body did.
    EXPECT_EQ(world().findByName("Start")->position(), hero->object().position());

    // One ground surface from the hero's column to the exit's, nothing standing on it in the way.
    engine::TileLayer& ground = layerNamed("DefGround");
    for (int x = 0; x <= 279; ++x) {
        EXPECT_TRUE(ground.occupied({x, 0, 0})) << "no ground at " << x;
        EXPECT_FALSE(ground.occupied({x, 1, 0}) || ground.occupied({x, 2, 0})) << "a wall at " << x;
    }
    // The hero lands on it: a second after the start he stands on the ground row's top.
    app().runFor(1.0);
    ASSERT_TRUE(hero);
    EXPECT_NEAR(hero->object().position().x, 0.5f, 0.05f);
    EXPECT_LT(hero->object().position().y, 2.5f);
    EXPECT_GT(hero->object().position().y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlatWorld, ::testing::Values(7u, 11u));

TEST_F(GeneratorScene, TheSceneSetsTheControllers) {
    auto gc = world().findFirst<game::GroundController>();
    ASSERT_TRUE(gc);
    EXPECT_EQ(gc->TilemapDefGround.get(), &layerNamed("DefGround"));
    EXPECT_EQ(gc->startTilesOnMapAt, 0);
    EXPECT_EQ(gc->slopeWidth, 3);
    ASSERT_EQ(gc->listOfVectorsList.size(), 1u);
    EXPECT_EQ(gc->listOfVectorsList[0], (std::vector<engine::Vec3>{{0, 0, 0}, {3, 1, 0}}));

    auto slopes = world().findFirst<game::SlopesController>();
    ASSERT_TRUE(slopes);
    EXPECT_EQ(slopes->slopeHeight, 2);
    EXPECT_EQ(slopes->slopeWidth, 3);
    EXPECT_EQ(slopes->slopeSections, 4);
    EXPECT_EQ(slopes->tileMapSlopes.get(), &layerNamed("DefSlopes"));
    EXPECT_EQ(slopes->tileMapGrnd.get(), &layerNamed("DefGround"));
    EXPECT_EQ(slopes->slopeTiles, (std::vector<std::string>{"SlopeUp", "SlopeDown"}));
    EXPECT_EQ(slopes->groundTiles, (std::vector<std::string>{"GroundLeft", "GroundMiddle", "GroundRight"}));
    slopes->LoadScripts();
    EXPECT_TRUE(slopes->boxStairs && slopes->fT && slopes->gC && slopes->pEnemies);
    slopes->slopeWidth = 0;
    slopes->InitVars();
    EXPECT_EQ(slopes->slopeWidth, 3);
    EXPECT_EQ(slopes->listOfVectorsList, gc->listOfVectorsList);

    EXPECT_EQ(generator->generateOnStart, 0); // held back by the kit; the scene file says 1
    auto floating = world().findFirst<game::FloatingThings>();
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->oneWayPlat.path(), "Prefabs/Platforms/OneWayAirGround");
}

struct PlatformCase {
    int startX, length;
    float startHeight;
    std::vector<int> xDraw;
    std::vector<float> yDraw;
    engine::Vec2 at;
};

class FloatingPlatform : public GeneratorScene, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(FloatingPlatform, StartsRightOfColumnFiveAtARandomHeight) {
    auto floating = world().findFirst<game::FloatingThings>();
    ASSERT_TRUE(floating);
    engine::Random::global().scriptIntegers(GetParam().xDraw);
    engine::Random::global().scriptReals(GetParam().yDraw);
    floating->AirGround({GetParam().startX, 0, 0}, GetParam().length, GetParam().startHeight);
    EXPECT_EQ(floating->StartVector.x, GetParam().at.x);
    EXPECT_FLOAT_EQ(floating->StartVector.y, GetParam().at.y);
    engine::Object* made = world().findByName("OneWayAirGround(Clone)");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->position().xy(), GetParam().at);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatingPlatform,
                         ::testing::Values(PlatformCase{3, 4, 0, {0}, {0}, {5, 0.6f}}, // x 3 starts at 5 at the least
                                           PlatformCase{
                                               3, 4, 0, {100}, {100}, {8, 2}}, // up to 5 + 4 - 1, height up to 2
                                           PlatformCase{10, 3, 0, {0}, {0}, {10, 0.6f}},   // from its own column
                                           PlatformCase{10, 3, 4, {100}, {0}, {12, 4.6f}}, // over a raised start
                                           PlatformCase{10, 3, 4, {100}, {100}, {12, 5.0f}}));

TEST_F(GeneratorScene, ARandomSpawnTakesAMarkerElseTheFirstFreeCell) {
    // The scene manager carries the placement with the hero's template; unset, it takes the manager's.
    auto& manager = *world().findFirst<game::GameManager>();
    ASSERT_TRUE(manager.object().get<game::Spawn>());
    game::Spawn& spawn = *manager.object().get<game::Spawn>();
    EXPECT_FALSE(spawn.playerOne.empty());
    spawn.playerOne = {};
    engine::TileLayer& piece = world().createObject("Piece").add<engine::TileLayer>();
    piece.place({0, 0, 0}, "A");
    engine::Object& marker = world().createObject("Spawn", &piece.object());
    marker.setPosition({4, 1.5f, 0});
    spawn.FirstSpawn(piece);
    auto hero = world().findFirst<game::PlayerOneScript>();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->object().position(), (engine::Vec3{4, 1.5f, 0}));
    EXPECT_EQ(spawn.spawns.size(), 1u);

    world().destroy(&marker);
    world().destroy(&hero->object());
    app().frame();
    engine::LogCapture log;
    spawn.FirstSpawn(piece);
    EXPECT_TRUE(spawn.spawns.empty()) << "markers of an earlier run were kept";
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "has no \"Spawn\" marker"));
    auto second = world().findFirst<game::PlayerOneScript>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->object().position(), (engine::Vec3{0.5f, 2.5f, 0}));
}

} // namespace
