// The flying enemies on a small arena (tests/fixtures/enemies/scenes/Flyers.json): path requests around a
// wall and into a sealed vault, the shipped bat and bee templates by the hero's distance, and the facing
// of the flyers and of the sprite that follows the path-finding agent.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/nav/path_agent.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/light.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/bat_ai.hpp"
#include "game/enemies/standalone/bee_ai.hpp"
#include "game/enemies/standalone/bee_rotation.hpp"
#include "game/enemies/standalone/enemy_ai.hpp"
#include "game/enemies/standalone/enemy_gfx.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// Loads the Flyers scene from the fixtures folder and lets flying enemies act in it over simulated
// time. The fixture constructor finds the scene's goal, seeker and walker by name; tests then move
// the goal, or spawn a bat or bee with a hero and move him, and check paths, positions and
// component states. Path answers arrive after a delay, so a test has to run time between a move
// and its checks. Objects are held through Ref, because some tests destroy the hero while the
// enemy is still chasing him.
std::filesystem::path fixtureRoot() {
    return std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "enemies";
}

class FlyersArena : public gamekit::GameTest {
protected:
    FlyersArena() {
        world().setBuildList({"Flyers"});
        // Turns a scene name into a file under the fixtures folder, so "Flyers" becomes
        // scenes/Flyers.json. It has to be installed before loadNow, which obtains the scene
        // through it.
        world().setSceneSource([](engine::World& w, const std::string& name) {
            engine::SceneLoader::buildFile(w, fixtureRoot() / "scenes" / (name + ".json"), fixtureRoot(),
                                           "scenes/" + name + ".json");
            return true;
        });
        world().loadNow("Flyers");
        goal = world().findByName("Goal");
        seeker = world().findByName("Seeker");
        walker = world().findByName("Walker");
        follower = seeker->get<game::enemyAI>();
        // One frame lets the scene's components start before the test body touches them.
        runFrames(1);
    }

    engine::Ref<engine::Object> spawn(const char* templatePath, engine::Vec3 at) {
        return engine::instantiate(world(), engine::TemplateRef(templatePath), at, engine::Quat::identity());
    }
    static float highest(const engine::Path& p) {
        // The start value lies below the arena, so a path without waypoints fails the minTop check
        // instead of passing it.
        float y = -1e9f;
        for (const engine::Vec3& w : p.waypoints)
            y = std::max(y, w.y);
        return y;
    }

    engine::Ref<engine::Object> goal;
    engine::Ref<engine::Object> seeker;
    engine::Ref<engine::Object> walker;
    engine::Ref<game::enemyAI> follower;
};

// --- Path requests ---

struct PathCase {
    // minTop is read only when found is true; the vault row's 0 has no effect.
    const char* name;
    engine::Vec3 goalAt;
    bool found;
    float minTop; // the path climbs at least this high
};

class FlyersPaths : public FlyersArena, public ::testing::WithParamInterface<PathCase> {};

TEST_P(FlyersPaths, TheFollowerTakesGoodAnswersAndKeepsItsPathOnAFailure) {
    const PathCase& c = GetParam();
    runSeconds(0.2); // the first answer: the open way to the goal's start place
    ASSERT_TRUE(follower->path.has_value());
    // Taken as a copy, since the follower's own path can be replaced by the next answer and a
    // reference would then compare the path with itself.
    const engine::Path before = *follower->path;
    goal->setPosition(c.goalAt);
    runSeconds(0.6); // the next repeated request goes out and is answered
    ASSERT_TRUE(follower->path.has_value());
    const engine::Path& now = *follower->path;
    if (c.found) {
        EXPECT_FALSE(now.failed);
        EXPECT_NEAR(now.waypoints.back().x, c.goalAt.x, 1e-4);
        EXPECT_NEAR(now.waypoints.back().y, c.goalAt.y, 1e-4);
        // The goal beyond the wall lies at height 1.5, so a top of at least 6 can only come from
        // waypoints that climb over the wall. For the open case the bound of 0 asks for no climb.
        EXPECT_GE(highest(now), c.minTop);
    } else {
        // The vault answers with an error: the old way stays in use.
        EXPECT_EQ(now.waypoints.size(), before.waypoints.size());
        EXPECT_NEAR(now.waypoints.back().x, before.waypoints.back().x, 1e-4);
    }
}

// The last argument names each instance after its row, as in Grid/FlyersPaths...overTheWall.
// GoogleTest wants these names unique and without spaces, so a new row's name must follow that.
INSTANTIATE_TEST_SUITE_P(Grid, FlyersPaths,
                         ::testing::Values(PathCase{"open", {-6.5f, 2.5f, 0}, true, 0},
                                           PathCase{"overTheWall", {10.5f, 1.5f, 0}, true, 6},
                                           PathCase{"intoTheVault", {16, 2, 0}, false, 0}),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST_F(FlyersArena, TheFollowerReachesAMovedTargetAndFacesTheWayItPushes) {
    runSeconds(4);
    // The seeker only has to come within 1.2 units, not land on the goal's exact position.
    EXPECT_LT((seeker->position() - goal->position()).length(), 1.2f);
    goal->setPosition({-15.5f, 1.5f, 0});
    runSeconds(7);
    EXPECT_LT((seeker->position() - goal->position()).length(), 1.2f);
    // The goal jumps seven units to the right of where the seeker has just arrived, so it must
    // turn and push right; a scale of 1 on x is the right-facing side.
    goal->setPosition({-8.5f, 1.5f, 0});
    runSeconds(0.8);
    EXPECT_EQ(seeker->localScale().x, 1);
}

// --- Facing ---

TEST_F(FlyersArena, TheAgentSpriteFacesItsWantedVelocity) {
    engine::Object* sprite = world().findByName("Sprite");
    auto* agent = walker->get<engine::PathAgent>();
    struct Case {
        engine::Vec3 goalAt;
        float facing;
    };
    // Right, left, then right again: the third row shows that the sprite turns back, not merely
    // that it can flip once.
    for (const Case& c : {Case{{-2.5f, 4.5f, 0}, 1}, Case{{-18.5f, 4.5f, 0}, -1}, Case{{-2.5f, 4.5f, 0}, 1}}) {
        goal->setPosition(c.goalAt);
        // Asks for the path to the moved goal straight away, so the 0.3 seconds below go to the
        // answer and the turn.
        agent->repath();
        runSeconds(0.3);
        ASSERT_TRUE(agent->hasPath());
        EXPECT_EQ(sprite->localScale().x, c.facing) << "goal at x " << c.goalAt.x;
    }
}

TEST_F(FlyersArena, ABatFacesRightOnlyFromATenthOfAUnitASecond) {
    engine::Ref<engine::Object> bat = spawn("Enemies/Bat", {-15.5f, 6.5f, 0});
    runFrames(2);
    auto* ai = bat->get<game::BatAI>();
    auto* body = bat->get<engine::Body>();
    // A hand-made path gives the bat a waypoint 5.5 units to its right. With the reach distance at
    // 0.1 that waypoint cannot count as reached, so the bat still has a path while the velocities
    // are tried.
    ai->path = engine::Path{false, {{-15.5f, 6.5f, 0}, {-10, 6.5f, 0}}};
    ai->currentWaypoint = 1;
    ai->speed = 0; // no push of its own: the velocity set here decides
    ai->awake = true;
    ai->nextWaypointDistance = 0.1f;
    struct Case {
        float vx;
        float facing;
    };
    // Standing still and drifting right at 0.05 both leave the bat facing left; 0.5 is over the
    // threshold and turns it right. The last row turns it back.
    for (const Case& c : {Case{0, -1}, Case{0.05f, -1}, Case{0.5f, 1}, Case{-0.5f, -1}}) {
        body->setVelocity({c.vx, 0});
        runFrames(1);
        EXPECT_EQ(bat->localScale().x, c.facing) << "vx " << c.vx;
    }
}

// --- The bat ---

TEST_F(FlyersArena, ASleepingBatStaysDarkAndSilentUntilTheHeroComesNear) {
    engine::Ref<engine::Object> bat = spawn("Enemies/Bat", {-15.5f, 6.5f, 0});
    engine::Ref<engine::Object> hero = spawn("Hero/PlayerOneParent", {-4, 0.6f, 0});
    // The hero starts 11.5 units to the side, out of the bat's notice. The later move puts him 1.5
    // across and 2 below, which is 2.5 units away.
    runSeconds(1);
    auto* ai = bat->get<game::BatAI>();
    auto* light = bat->findInChildren<engine::Light>(true);
    auto* wings = bat->get<engine::SoundSource>();
    EXPECT_FALSE(ai->awake);
    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(wings->isPlaying());
    EXPECT_LT((bat->position() - engine::Vec3{-15.5f, 6.5f, 0}).length(), 0.05f);

    hero->setPosition({-14, 4.5f, 0});
    runSeconds(0.5); // noticed within a few frames (26 draws in 100 miss)
    EXPECT_TRUE(ai->awake);
    EXPECT_TRUE(light->enabled());
    EXPECT_TRUE(wings->isPlaying());
    EXPECT_TRUE(bat->get<engine::StateAnimator>()->getBoolParam("awake"));
    EXPECT_EQ(ai->target.get(), hero.get());
}

TEST_F(FlyersArena, AHuntingBatGoesHomeAndSleepsAfterTheHeroIsGone) {
    engine::Ref<engine::Object> bat = spawn("Enemies/Bat", {-15.5f, 6.5f, 0});
    engine::Ref<engine::Object> hero = spawn("Hero/PlayerOneParent", {-14, 5, 0});
    auto* ai = bat->get<game::BatAI>();
    runSeconds(1);
    ASSERT_TRUE(ai->awake);
    // The hero moves off along the floor; the bat follows him away from its roost.
    hero->get<engine::Body>()->setGravityScale(0);
    hero->setPosition({-11, 4, 0});
    runSeconds(2);
    // Proves the bat has left its roost at x -15.5 by more than a unit; without this, the check
    // that it is home at the end would pass for a bat that never moved.
    EXPECT_GT(bat->position().x, -14.5f);
    world().destroy(hero.get()); // as a respawn replaces the body
    // Long enough for the flight home and for falling asleep there, as light, sound and awake flag
    // must all be off by the end.
    runSeconds(12);
    EXPECT_FALSE(ai->awake);
    EXPECT_FALSE(bat->findInChildren<engine::Light>(true)->enabled());
    EXPECT_FALSE(bat->get<engine::SoundSource>()->isPlaying());
    EXPECT_NEAR(bat->position().x, -15.5f, 0.5f);
}

TEST_F(FlyersArena, ADeadBatStopsAskingForPaths) {
    engine::Ref<engine::Object> bat = spawn("Enemies/Bat", {-15.5f, 6.5f, 0});
    spawn("Hero/PlayerOneParent", {-14, 4.5f, 0});
    runSeconds(0.5);
    auto* ai = bat->get<game::BatAI>();
    // The bat must be hunting before it is hurt, or the missing path request at the end would
    // prove nothing about its death.
    ASSERT_TRUE(ai->awake);
    bat->get<game::EnemiesDamage>()->TakeDamage(nullptr, 1, false, false);
    runSeconds(1.2);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(ai->hasPendingCall("UpdatePath"));
    // The requester is removed from the object, not just switched off, and the body gets normal
    // gravity so the dead bat can fall. Code that keeps a pointer to the requester must allow for
    // this.
    EXPECT_EQ(bat->get<engine::PathRequester>(), nullptr);
    EXPECT_EQ(bat->get<engine::Body>()->gravityScale(), 1);
}

// --- The bee ---

TEST_F(FlyersArena, ABeeCirclesFasterWhileItAttacksAndFliesHomeWhenTheHeroIsGone) {
    engine::Ref<engine::Object> bee = spawn("Enemies/Bee", {-15.5f, 6.5f, 0});
    engine::Ref<engine::Object> hero = spawn("Hero/PlayerOneParent", {0, 0.6f, 0});
    runSeconds(0.5);
    auto* ai = bee->get<game::BeeAI>();
    auto* orbit = bee->findInChildren<game::BeeRotation>();
    auto* buzz = bee->get<engine::SoundSource>();
    auto* anim = bee->findInChildren<engine::StateAnimator>();
    EXPECT_FALSE(ai->awake);
    EXPECT_FALSE(buzz->isPlaying());

    struct Case {
        float heroDx;
        bool attack;
        float angularSpeed, radius;
    };
    hero->get<engine::Body>()->setGravityScale(0);
    // At 3 units the bee circles at speed 3 and radius 0.5; at half a unit it attacks at speed 9
    // and radius 0.2. The third row repeats the first to show that the attack values are undone
    // when the hero backs off.
    for (const Case& c : {Case{3, false, 3, 0.5f}, Case{0.5f, true, 9, 0.2f}, Case{3, false, 3, 0.5f}}) {
        // Placed from the bee's current position, because the bee moves between rows. With his
        // gravity off the hero stays level with it, so heroDx is the whole distance.
        hero->setPosition({bee->position().x + c.heroDx, bee->position().y, 0});
        runFrames(1);
        EXPECT_TRUE(ai->awake);
        EXPECT_EQ(anim->getBoolParam("attack"), c.attack) << "hero " << c.heroDx << " away";
        EXPECT_FLOAT_EQ(orbit->angularSpeed, c.angularSpeed);
        EXPECT_FLOAT_EQ(orbit->rotationRadius, c.radius);
    }
    EXPECT_TRUE(anim->getBoolParam("walk"));
    EXPECT_TRUE(buzz->isPlaying());

    hero->setPosition({-8, 4, 0});
    runSeconds(2);
    world().destroy(hero.get());
    runSeconds(8);
    // Unlike the bat, the bee stays awake and keeps buzzing after it loses the hero; it only
    // returns to within two units of where it was spawned.
    EXPECT_TRUE(ai->awake);
    EXPECT_TRUE(buzz->isPlaying());
    EXPECT_LT((bee->position() - engine::Vec3{-15.5f, 6.5f, 0}).length(), 2.0f);
}

TEST_F(FlyersArena, ABeeOffScreenStopsCircling) {
    engine::Ref<engine::Object> bee = spawn("Enemies/Bee", {-15.5f, 6.5f, 0});
    auto* orbit = bee->findInChildren<game::BeeRotation>();
    engine::Object& body = orbit->object();
    // Visibility is signalled by direct calls, so the test does not depend on a camera seeing the
    // bee.
    orbit->becameVisible();
    runSeconds(0.5);
    // Measured from the bee's root, so the length is the orbit radius wherever the bee is. The
    // later check compares world positions instead, which would also catch the whole bee drifting.
    const engine::Vec3 offset = body.position() - bee->position();
    EXPECT_NEAR(offset.length(), 0.5f, 1e-3);
    orbit->becameInvisible();
    const engine::Vec3 held = body.position();
    runSeconds(0.5);
    EXPECT_NEAR((body.position() - held).length(), 0, 1e-5);
}

TEST_F(FlyersArena, ADeadBeeStopsItsOrbitItsBrainAndItsBuzz) {
    engine::Ref<engine::Object> bee = spawn("Enemies/Bee", {-15.5f, 6.5f, 0});
    spawn("Hero/PlayerOneParent", {-14, 4.5f, 0});
    runSeconds(0.5);
    auto* ai = bee->get<game::BeeAI>();
    ASSERT_TRUE(ai->awake);
    auto* orbit = bee->findInChildren<game::BeeRotation>();
    // The health sits on the circling child while the brain and the sound sit on the root, so this
    // kill has to reach up the hierarchy to stop them.
    orbit->object().get<game::EnemiesDamage>()->TakeDamage(nullptr, 1, false, false);
    runSeconds(1.2);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(ai->hasPendingCall("UpdatePath"));
    EXPECT_FALSE(bee->get<engine::SoundSource>()->isPlaying());
}

} // namespace
