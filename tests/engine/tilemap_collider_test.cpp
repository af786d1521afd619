// Tile colliders: one box per run of a row on the layer's object, rebuilt after the tiles change.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_collider.hpp"
#include "engine/tilemap/tile_layer.hpp"

using namespace engine;

namespace {

// Lays four tiles in one row with a gap, runs a frame so that the collider builds its boxes, then
// fills the gap and runs another. After each frame the result is checked from two sides: the boxes
// the collider lists, and point queries to the physics module.
TEST(TilemapCollider, BoxesFollowTheRowRunsAndTheTilesChanges) {
    Application app;
    World& w = app.world();
    Object& gridObj = w.createObject("Grid");
    gridObj.add<CellGrid>().cellSize = {2, 1};
    Object& layerObj = w.createObject("Ground", &gridObj);
    auto& layer = layerObj.add<TileLayer>();
    for (int x = 0; x < 3; ++x)
        layer.place({x, 0, 0}, "Dirt");
    layer.place({5, 0, 0}, "Dirt");
    auto& tc = layerObj.add<TileCollider>();
    app.frame();
    ASSERT_EQ(tc.boxCount(), 2);
    // Cells 0 to 2 at width 2 span x from 0 to 6, so the centre is 3. The lone tile in cell 5
    // spans 10 to 12, centre 11.
    EXPECT_EQ(tc.box(0)->size(), (Vec2{6, 1}));
    EXPECT_EQ(tc.box(0)->offset(), (Vec2{3, 0.5f}));
    EXPECT_EQ(tc.box(1)->offset(), (Vec2{11, 0.5f}));
    EXPECT_EQ(&tc.box(0)->object(), &layerObj);
    Physics& physics = app.module<Physics>();
    EXPECT_NE(physics.pointFirst({1, 0.5f}), nullptr);
    EXPECT_EQ(physics.pointFirst({8, 0.5f}), nullptr);
    layer.place({3, 0, 0}, "Dirt");
    layer.place({4, 0, 0}, "Dirt");
    app.frame();
    ASSERT_EQ(tc.boxCount(), 1);
    EXPECT_EQ(tc.box(0)->size(), (Vec2{12, 1}));
    EXPECT_EQ(layerObj.getAll<BoxCollider>().size(), 2u) << "boxes are reused, the spare one switched off";
    EXPECT_FALSE(layerObj.getAll<BoxCollider>()[1]->enabled());
    EXPECT_NE(physics.pointFirst({8, 0.5f}), nullptr);
}

} // namespace
