// The generator's smaller parts in the shipped scene: the merge of slope tilemaps, platforms made again
// after a while, boxes along marked stretches, the random end of a one-way platform.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/one_way_air_ground.hpp"
#include "game/worldgen/randoms_in_tilemaps.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using worldgentest::GeneratorScene;

// The piece is built by hand, so each place can be worked out. It stands at (70, 15): its tile at
// (1, 2) lands at (71, 17), and the tile at (3, 0) of its child layer lands at (73, 15).
TEST_F(GeneratorScene, SlopesGoToTheirOwnTargetAndChildrenOutliveThePieces) {
    engine::Object* grid = world().findByName("GridGround");
    ASSERT_TRUE(grid);
    engine::Object& piece = world().createObject("Piece", grid);
    piece.setPosition({70, 15, 0});
    piece.add<engine::TileLayer>().place({1, 2, 0}, "Rock");
    engine::Object& slopes = world().createObject("Slopes", &piece);
    slopes.add<engine::TileLayer>().place({3, 0, 0}, "SlopeUp");
    // The marker sits two levels down and the box one level down, so both depths are covered when
    // the children move up to the grid.
    engine::Object& marker = world().createObject("Marker", &slopes);
    marker.setPosition({75, 16, 0});
    engine::Object& box = world().createObject("Box", &piece);
    box.setPosition({72, 17, 0});

    world().findFirst<game::GroundController>()->MergeTilemaps();
    EXPECT_EQ(layerNamed("DefGround").tileAt({71, 17, 0}), "Rock");
    EXPECT_EQ(layerNamed("DefSlopes").tileAt({73, 15, 0}), "SlopeUp");
    // Exactly one tile, so the slope was not copied into the ground layer as well.
    EXPECT_EQ(layerNamed("DefGround").tileCount(), 1);
    app().frame();
    EXPECT_EQ(world().findByName("Piece"), nullptr);
    EXPECT_EQ(world().findByName("Slopes"), nullptr);
    ASSERT_TRUE(world().findByName("Marker"));
    ASSERT_TRUE(world().findByName("Box"));
    EXPECT_EQ(marker.parent(), grid);
    EXPECT_EQ(box.parent(), grid);
    EXPECT_EQ(marker.position(), (engine::Vec3{75, 16, 0}));
    EXPECT_EQ(box.position(), (engine::Vec3{72, 17, 0}));
}

TEST_F(GeneratorScene, APlatformComesBackAfterTwoSeconds) {
    auto gc = world().findFirst<game::GroundController>();
    gc->respawnPlatform({12, 3, 5}, "FallingPlatform");
    // The two runs bracket the delay: nothing after 1.9 seconds, the platform by 2.1.
    app().runFor(1.9);
    EXPECT_EQ(world().findByName("FallingPlatform(Clone)"), nullptr);
    app().runFor(0.2);
    engine::Object* made = world().findByName("FallingPlatform(Clone)");
    ASSERT_TRUE(made);
    // The z of 5 that was passed in is dropped; the platform is made at z 0.
    EXPECT_EQ(made->position(), (engine::Vec3{12, 3, 0}));
}

TEST_F(GeneratorScene, APlatformNameThatLeavesItsFolderIsRefused) {
    engine::LogCapture log;
    auto gc = world().findFirst<game::GroundController>();
    // One name climbs out of its folder and the other is an absolute path. Each must log one
    // error, which gives the two counted below.
    gc->respawnPlatform({0, 0, 0}, "../Exit");
    gc->respawnPlatform({0, 0, 0}, "/etc/passwd");
    // Runs past the two seconds a platform needs to come back, so one that had been accepted would
    // be there by now.
    app().runFor(2.5);
    EXPECT_EQ(world().findByName("Exit(Clone)"), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST_F(GeneratorScene, BoxesLieAlongTheMarkedStretches) {
    engine::Object& piece = world().createObject("Piece");
    // The stretch runs from its own x of 2 to its child's x of 6. The sibling named Other marks no
    // stretch and must get no box.
    engine::Object& stretch = world().createObject("StartRGround", &piece);
    stretch.setPosition({2, 1, 0});
    world().createObject("End", &stretch).setPosition({6, 1, 0});
    world().createObject("Other", &piece);
    // The draw is scripted ahead of the frame in which the box is made. 100 is beyond the stretch,
    // so the box ends up at its far end, x 6.
    engine::Random::global().scriptReals({100});
    piece.add<game::RandomsInTilemaps>().MapPiece = &piece;
    app().frame();
    const auto boxes = world().findAllByTag("Crate");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->name(), "LittleBox(Clone)");
    // Made at the stretch's height; its body has fallen a little since.
    EXPECT_EQ(boxes[0]->position().x, 6);
    EXPECT_NEAR(boxes[0]->position().y, 1, 0.01f);
}

TEST_F(GeneratorScene, AOneWayPlatformEndMovesByMinusFiveToTen) {
    // Scripted draws are clamped into the asked range: the two ends.
    for (float draw : {-100.0f, 100.0f}) {
        // A new platform on each pass, so both moves start from the same points.
        engine::Object& plat = world().createObject("OneWay");
        auto& shape = plat.add<engine::ShapeView>();
        shape.points = {{0, 0}, {4, 0}, {8, 0}};
        engine::Random::global().scriptReals({draw});
        plat.add<game::OneWayAirGround>();
        app().frame();
        // Point 1 starts at x 4, so the two ends of the range give 4 - 5 = -1 and 4 + 10 = 14.
        // Point 2 must not move with it.
        EXPECT_EQ(shape.point(1), (engine::Vec2{draw < 0 ? -1.0f : 14.0f, 0})) << draw;
        EXPECT_EQ(shape.point(2), (engine::Vec2{8, 0}));
    }
}

} // namespace
