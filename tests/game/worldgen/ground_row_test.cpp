// The procedural ground row of the shipped generator scene: gaps by difficulty, edge tiles, closed
// one-cell gaps, and water beyond both ends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/worldgen/back_ground.hpp"
#include "game/worldgen/create_ground.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

class GroundRow : public worldgentest::GeneratorScene {
protected:
    void SetUp() override {
        GeneratorScene::SetUp();
        builder = world().findFirst<game::CreateGround>().get();
        ASSERT_TRUE(builder);
        ground = &layerNamed("DefGround");
        water = &layerNamed("Water");
        deep = &layerNamed("DeepWater");
    }
    void buildRow(int mapLength) {
        builder->Init();
        builder->MiddleEath(mapLength);
        builder->EndEarth();
        builder->RefillEarth();
        builder->PourWater(mapLength);
    }
    std::string row(int from, int to) {
        std::string out;
        for (int x = from; x <= to; ++x) {
            const std::string& t = ground->tileAt({x, 0, 0});
            out += t.empty()             ? '.'
                   : t == "GroundLeft"   ? 'L'
                   : t == "GroundRight"  ? 'R'
                   : t == "GroundMiddle" ? 'M'
                                         : '?';
        }
        return out;
    }

    game::CreateGround* builder = nullptr;
    engine::TileLayer* ground = nullptr;
    engine::TileLayer* water = nullptr;
    engine::TileLayer* deep = nullptr;
};

TEST_F(GroundRow, TheSceneSetsTheBuilder) {
    EXPECT_EQ(builder->groundTiles, (std::vector<std::string>{"GroundLeft", "GroundMiddle", "GroundRight"}));
    EXPECT_EQ(builder->serializedWaterTiles, (std::vector<std::string>{"DeepWater", "WaterSurface"}));
    EXPECT_EQ(builder->serializedBackgroundTiles, (std::vector<std::string>{"Bush", "Stone", "Grass"}));
    EXPECT_EQ(builder->mapBorder, 20);
    EXPECT_EQ(builder->lDifficulty, 30);
    EXPECT_EQ(builder->tileMapGrnd.get(), ground);
    EXPECT_EQ(builder->tileMapWater.get(), water);
    EXPECT_EQ(builder->tileMapDeepWater.get(), deep);
    EXPECT_EQ(builder->tileMapBackgrnd.get(), &layerNamed("Background"));
    builder->Init();
    EXPECT_EQ(builder->startTilesOnMapAt, 0);
    EXPECT_TRUE(builder->backGround);
}

TEST_F(GroundRow, WaterRunsTwentyCellsBeyondBothEnds) {
    engine::Random::global().seed(4);
    buildRow(100);
    for (int x = -25; x <= 125; ++x) {
        const bool inside = x >= -20 && x <= 120;
        const bool grounded = ground->occupied({x, 0, 0});
        EXPECT_EQ(water->occupied({x, 0, 0}), inside && !grounded) << "surface at " << x;
        EXPECT_EQ(deep->occupied({x, -1, 0}), inside) << "deep water at " << x;
    }
    EXPECT_EQ(deep->tileAt({-20, -1, 0}), "DeepWater");
    EXPECT_EQ(water->tileAt({-20, 0, 0}), "WaterSurface");
    EXPECT_EQ(water->tileCount() + ground->tileCount(), 141);
}

struct Difficulty {
    int lDifficulty;
    int expectedMiddleTiles; // cells 0..100 given a middle tile by the first step
};

class GroundRowDifficulty : public GroundRow, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(GroundRowDifficulty, DecidesTheGaps) {
    builder->lDifficulty = GetParam().lDifficulty;
    builder->Init();
    builder->MiddleEath(100);
    EXPECT_EQ(static_cast<int>(builder->tilesPositionList.size()), GetParam().expectedMiddleTiles);
}

INSTANTIATE_TEST_SUITE_P(Values, GroundRowDifficulty, ::testing::Values(Difficulty{99, 0}, Difficulty{-1, 101}));

TEST_F(GroundRow, AGapIsADrawAtMostTheDifficulty) {
    // The draw of 30 leaves a gap, 31 lays a tile (and its decoration draw of 0 adds none).
    engine::Random::global().scriptIntegers({30, 31, 0});
    builder->Init();
    builder->MiddleEath(1);
    EXPECT_EQ(row(0, 1), ".M");
}

TEST_F(GroundRow, EdgesCapTheRunsAndOneCellGapsClose) {
    // Cells 0..5: gap, gap, tile, gap, tile, tile (each tile followed by a decoration draw of 0).
    engine::Random::global().scriptIntegers({0, 0, 99, 0, 0, 99, 0, 99, 0});
    builder->Init();
    builder->MiddleEath(5);
    EXPECT_EQ(row(0, 6), "..M.MM.");
    builder->EndEarth();
    EXPECT_EQ(row(0, 6), "..R.MR.");
    builder->RefillEarth();
    // The lone tile got a left edge in front of it; the gap closed with a middle tile, and the tile left of
    // it, capped before, stays a right edge.
    EXPECT_EQ(row(-1, 6), "..LRMMR.");
}

TEST_F(GroundRow, DecorationGoesOneRowUpAtDepthThirty) {
    // A tile, then a decoration draw of 61 and the second decoration tile.
    engine::Random::global().scriptIntegers({99, 61, 1});
    builder->Init();
    builder->MiddleEath(0);
    EXPECT_EQ(layerNamed("Background").tileAt({0, 1, 30}), "Stone");
    engine::Random::global().scriptIntegers({99, 60});
    builder->MiddleEath(0);
    EXPECT_EQ(layerNamed("Background").tileCount(), 1);
}

TEST_F(GroundRow, NoGroundTilemapMeansNoWater) {
    builder->tileMapGrnd = {};
    engine::LogCapture log;
    builder->PourWater(10);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "CreateGround: tileMapGrnd is not set; no water poured"));
    EXPECT_EQ(water->tileCount(), 0);
    EXPECT_EQ(deep->tileCount(), 0);
}

} // namespace
