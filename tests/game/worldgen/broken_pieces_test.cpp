// Piece sets that cannot make a world: each is refused with one logged error before any piece is placed,
// so no hero, no exit and no merged tile come of it.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/brand_new_world.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/last_ground_tile_available.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The smallest piece that counts as flat: a name starting with "Flat" and a layer of two tiles.
// Rows that include it must be refused for another reason, such as a broken neighbour or a bad
// prefix.
const char* const kGoodFlat = R"({ "name": "Flat01", "tag": "Ground", "components": [
  { "type": "TileLayer", "fields": { "tileCells": [[0, 0, 0], [1, 0, 0]], "tileNames": ["A", "A"] } } ] })";

// One piece set and the error it must cause. The files map goes from a path below the pieces
// folder to the text written there, and a null prefix means that no prefix is set at all.
struct BrokenSet {
    const char* name;
    const char* prefix;                       // the level prefix in force
    std::map<std::string, std::string> files; // piece files under Prefabs/MapPieces/
    const char* error;                        // a part of the one error
};

// The test asks for level 9, hence the Level_9 folders. The .keep file only makes the folder exist
// without a piece in it, which separates the first two rows. The two prefix rows hold a good
// piece, so only the prefix can be what is refused.
const BrokenSet kBrokenSets[] = {
    {"NoFolder", "Level_", {}, "'Prefabs/MapPieces/Level_9' holds no map pieces"},
    {"EmptyFolder", "Level_", {{"Level_9/.keep", ""}}, "'Prefabs/MapPieces/Level_9' holds no map pieces"},
    {"NoFlatPieceAndNoLabyrinth",
     "Level_",
     {{"Level_9/Plain01.json", R"({ "name": "Plain01", "components": [ { "type": "TileLayer" } ] })"}},
     "has no \"Flat\" piece first and no labyrinth pieces"},
    // A name shorter than "Flat" is simply not a flat piece.
    {"ShortName",
     "Level_",
     {{"Level_9/Fl.json", R"({ "name": "Fl", "components": [ { "type": "TileLayer" } ] })"}},
     "has no \"Flat\" piece first and no labyrinth pieces"},
    {"NotJson", "Level_", {{"Level_9/Flat01.json", kGoodFlat}, {"Level_9/Flat02.json", "{ not json"}}, "is broken"},
    {"UnknownComponent",
     "Level_",
     {{"Level_9/Flat01.json", kGoodFlat},
      {"Level_9/Flat02.json", R"({ "name": "Flat02", "components": [ { "type": "NoSuchThing" } ] })"}},
     "is broken"},
    {"BrokenLabyrinthPiece",
     "Level_",
     {{"Level_9/Right_Low/RL.json", R"({ "name": "RL", "components": [ { "type": "TileLayer" } ] })"},
      {"Level_9/Up_Low/UL.json",
       R"({ "name": "UL", "components": [ { "type": "TileLayer", "fields": { "x": 1 } } ] })"}},
     "is broken"},
    {"PrefixLeavesTheFolder", "../Level_", {{"Level_9/Flat01.json", kGoodFlat}}, "refused"},
    {"NoPrefix", nullptr, {{"Level_9/Flat01.json", kGoodFlat}}, "no level prefix is set"},
};

class BrokenPieceSet : public ::testing::TestWithParam<BrokenSet> {
protected:
    void SetUp() override {
        // A static local is initialised once per process, so the components are registered a
        // single time however many rows run.
        static const bool once = (game::registerComponents(), true);
        (void)once;
        // The global settings are static and outlive an application, so they are reset before each
        // row and again after it.
        G::resetToDefaults();
        root_ = worldgentest::tempFolder("data");
        // Clears what an interrupted run may have left; a leftover Level_9 folder would spoil the
        // NoFolder row.
        std::filesystem::remove_all(root_);
        const auto pieces = root_ / "resources" / "Prefabs" / "MapPieces";
        std::filesystem::create_directories(pieces);
        std::filesystem::copy_file(std::filesystem::path(PLATFORMER_DATA_DIR) / "project.json", root_ / "project.json");
        for (const auto& [file, text] : GetParam().files) {
            // Some paths have folders of their own, such as Level_9/Right_Low. A row without files
            // creates no Level_9 folder at all, which is what NoFolder needs.
            std::filesystem::create_directories((pieces / file).parent_path());
            std::ofstream(pieces / file) << text;
        }
        engine::AppSettings s;
        s.dataRoot = root_;
        s.dataFolder = root_ / "save";
        // Created only now, when the project file and the pieces of this row are already on disk.
        app_ = std::make_unique<engine::Application>(s);
        engine::World& w = app_->world();
        w.createObject("GlobalVars").add<game::GlobalVarsInGame>();
        engine::Object& grid = w.createObject("GridGround");
        grid.add<engine::CellGrid>();
        // This layer and DefSlopes are the only children the grid has at the start; the test
        // counts them to see that nothing was added.
        ground_ = &w.createObject("DefGround", &grid).add<engine::TileLayer>();
        w.createObject("DefSlopes", &grid).add<engine::TileLayer>();
        w.createObject("GroundController").add<game::GroundController>().TilemapDefGround = ground_;
        engine::Object& gen = w.createObject("WorldGenerator");
        generator_ = &gen.add<game::BrandNewWorld>();
        gen.add<game::FirstGroundTileAvailable>();
        gen.add<game::LastGroundTileAvailable>();
        app_->frame();
    }
    void TearDown() override {
        // The application goes before its folder does, because its data and save folders lie under
        // root_. From here on ground_ and generator_ point at nothing.
        app_.reset();
        G::resetToDefaults();
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::Application> app_;
    // This and generator_ are borrowed from the world of app_, which owns the objects.
    engine::TileLayer* ground_ = nullptr;
    game::BrandNewWorld* generator_ = nullptr;
};

TEST_P(BrokenPieceSet, IsRefusedBeforeAnyPieceIsPlaced) {
    const BrokenSet& set = GetParam();
    // Set here, after SetUp has restored the defaults, so the row's prefix is the one in force
    // when the world is generated.
    if (set.prefix)
        G::level = std::string(set.prefix);
    else
        G::level.reset();
    engine::LogCapture log;
    // The number is joined to the prefix: "Level_" and 9 give the folder Level_9.
    generator_->GenerateWorld(9);
    bool named = false;
    for (const engine::LogLine& l : log.lines())
        if (l.level == engine::LogLevel::Error && l.text.find(set.error) != std::string::npos) named = true;
    EXPECT_TRUE(named) << "no error naming: " << set.error;
    EXPECT_TRUE(generator_->placedPieces().empty());
    EXPECT_TRUE(generator_->ListMapCoordenates.empty());
    // The two target layers from SetUp. A piece placed under the grid would raise this number.
    EXPECT_EQ(app_->world().findByName("GridGround")->numChildren(), 2);
    EXPECT_EQ(ground_->tileCount(), 0);
    EXPECT_EQ(app_->world().findByName("Exit(Clone)"), nullptr);
    auto* vars = app_->world().findFirst<game::GlobalVarsInGame>().get();
    ASSERT_TRUE(vars);
    // No tile was merged, so neither end of the ground may have been recorded.
    EXPECT_FALSE(vars->firstTilemap);
    EXPECT_FALSE(vars->lastTilemap);
    // The frame after goes on as usual.
    app_->frames(2);
}

// Uses the row's name as the test name. GoogleTest wants such names unique and made of letters and
// digits, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Sets, BrokenPieceSet, ::testing::ValuesIn(kBrokenSets),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
