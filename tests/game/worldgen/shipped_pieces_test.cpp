// The shipped pieces' extras as the generator places them: the little box along the stretch marked in a
// flat piece, and the one-way platform the floating platforms are made from, whose end moves at start.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/shape_view.hpp"
#include "game/worldgen/floating_things.hpp"
#include "game/worldgen/one_way_air_ground.hpp"
#include "tests/game/worldgen/worldgen_kit.hpp"

namespace {

using worldgentest::GeneratorScene;

// Seed 7 lays Flat03 fourth (x 105 to 140), seed 11 sixth (x 175 to 210).
struct BoxCase {
    uint64_t seed;
    float pieceX;
};

class ShippedPieceBoxes : public GeneratorScene, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ShippedPieceBoxes, FlatThreeLaysALittleBoxAlongItsStretch) {
    std::vector<engine::Vec3> positions;
    generate(1, GetParam().seed, &positions);
    app().runFor(0.5);
    std::vector<engine::Object*> boxes;
    for (engine::Object* o : world().findAllByTag("Crate"))
        if (o->name() == "LittleBox(Clone)") boxes.push_back(o);
    ASSERT_EQ(boxes.size(), 1u) << "one stretch in the eight pieces";
    const engine::Vec3 p = boxes[0]->position();
    EXPECT_GE(p.x, GetParam().pieceX + 20.5f);
    EXPECT_LE(p.x, GetParam().pieceX + 25.5f);
    EXPECT_NEAR(p.y, 5.4f, 0.05f) << "it fell from the stretch onto the shelf (top y 5) over the way";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShippedPieceBoxes, ::testing::Values(BoxCase{7, 105}, BoxCase{11, 175}));

TEST_F(GeneratorScene, TheFloatingPlatformsAreOneWayPlatformsWithARandomEnd) {
    auto floating = world().findFirst<game::FloatingThings>();
    ASSERT_TRUE(floating);
    floating->AirGround({10, 0, 0}, 1, 0);
    app().frame();
    engine::Object* made = world().findByName("OneWayAirGround(Clone)");
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->get<game::OneWayAirGround>());
    auto* shape = made->get<engine::ShapeView>();
    ASSERT_TRUE(shape);
    ASSERT_GE(shape->pointCount(), 2);
    // The template's second point is at x 1.5; the move is from -5 to 10.
    EXPECT_NE(shape->point(1).x, 1.5f) << "the end moved";
    EXPECT_GE(shape->point(1).x, 1.5f - 5);
    EXPECT_LE(shape->point(1).x, 1.5f + 10);
    EXPECT_EQ(shape->point(0), (engine::Vec2{-1.5f, 0}));
}

} // namespace
