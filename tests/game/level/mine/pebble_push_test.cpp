// The pebbles of a burst rock group get one push each, whether their template carries it (the shipped
// pebble) or not.
#include <gtest/gtest.h>

#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "game/level/mine/add_force.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// The test creates the rock group from its template, optionally swaps the pebble templates, bursts
// the group by calling Explode directly and then counts the AddForce components in the world. Both
// cases run in the same world one after the other, so the loop body has to leave no push behind.
class PebblePush : public gamekit::GameTest {};

TEST_F(PebblePush, EachPebbleIsPushedOnce) {
    struct Case {
        const char* label;
        bool shippedPebble;
    };
    for (Case c : {Case{"the shipped pebble, which carries its push", true},
                   Case{"a pebble without a push of its own", false}}) {
        SCOPED_TRACE(c.label);
        engine::Object* rocks = engine::instantiate(world(), engine::TemplateRef("Level/MineRocks"),
                                                    engine::Vec3{40, -2, 0}, engine::Quat::identity());
        ASSERT_NE(rocks, nullptr);
        auto* explode = rocks->get<game::RockExplode>();
        ASSERT_NE(explode, nullptr);
        // The later total of three pushes rests on this count.
        ASSERT_EQ(explode->pebbles.size(), 3u);
        if (!c.shippedPebble) {
            // This template has a body and a collider but no AddForce, so a push found on such a
            // pebble was added during the burst.
            const engine::TemplateRef bare = gamekit::templateFrom(
                R"({ "name": "Pebble", "components": [ { "type": "Body" }, { "type": "CircleCollider" } ] })",
                "Test/BarePebble");
            for (engine::TemplateRef& p : explode->pebbles)
                p = bare;
        }
        explode->Explode();
        runFrames(2);
        int pushes = 0;
        for (game::AddForce* push : world().findAll<game::AddForce>()) {
            ++pushes;
            // A push added on top of the template's own would show here as two on one pebble.
            EXPECT_EQ(push->object().getAll<game::AddForce>().size(), 1u);
            EXPECT_LE(push->dirX, 0);
            EXPECT_GE(push->dirY, 0);
        }
        EXPECT_EQ(pushes, 3);
        // Pushes left over from the first case would make the second one count six instead of
        // three.
        for (game::AddForce* push : world().findAll<game::AddForce>())
            world().destroy(&push->object());
        runFrames(1);
    }
}

} // namespace
