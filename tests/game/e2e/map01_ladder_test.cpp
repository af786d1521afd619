// The ladder of the shipped Map01: the hero at its foot climbs it with the stick held up and steps off at
// the top onto the ledge beside it.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

class Map01Ladder : public gamekit::GameTest {};

TEST_F(Map01Ladder, TheHeroClimbsToTheLedgeBesideItsTop) {
    world().loadNow("Map01");
    runFrames(30);
    engine::Ref<game::PlayerOneScript> hero = world().findFirst<game::PlayerOneScript>();
    ASSERT_TRUE(hero);
    hero->object().setPosition({48, 1.4f, 0});
    runFrames(10);
    engine::ScriptedInput& script = app.module<engine::Input>().script();
    const uint64_t now = app.clock().frameCount();
    script.press(now + 1, "w");
    runFrames(10);
    ASSERT_TRUE(game::PlayersController::inst->isLadderAttached);
    runFrames(80);
    script.release(app.clock().frameCount() + 1, "w");
    script.press(app.clock().frameCount() + 1, "d");
    runFrames(40);
    script.release(app.clock().frameCount() + 1, "d");
    runFrames(20);
    EXPECT_FALSE(game::PlayersController::inst->isLadderAttached);
    EXPECT_GT(hero->object().position().x, 48.5f);
    EXPECT_NEAR(hero->object().position().y, 3.6f + 0.4f, 0.05f) << "standing on the ledge at the top";
}

} // namespace
