// The animals read from scene files: pigeons that walk until the hero comes near and then fly off along
// a path, hens and chicks that wander and run, and fish that swim in their water, turn, chase and die
// out of it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/wildlife/bird.hpp"
#include "game/level/wildlife/chicken_little.hpp"
#include "game/level/wildlife/fish_horizontal.hpp"
#include "game/level/wildlife/flying_bird.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// A strip of ground from x -10 to 10 (top at 0), the path grid above it, a flight target up and to the
// right, and one pigeon standing at `pigeonX`.
std::string yardJson(float pigeonX, float pigeonY = 0.2f, const std::string& birdFields = "") {
    return R"({ "name": "Yard", "children": [
    { "name": "Ground", "tag": "Ground", "layer": "Ground", "transform": { "position": [0, -0.5] },
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1] } } ] },
    { "name": "Grid", "components": [ { "type": "PathGrid", "fields": {
        "origin": [-12, 0], "cellSize": 1, "width": 30, "height": 14, "obstacleMask": ["Ground"] } } ] },
    { "name": "Target", "transform": { "position": [8, 9] } },
    { "name": "Pigeon", "tag": "Birds", "layer": "Enemies", "transform": { "position": [)" +
           std::to_string(pigeonX) + ", " + std::to_string(pigeonY) + R"(] }, "components": [
        { "type": "Body", "fields": { "constraints": "FreezeRotation" } },
        { "type": "CircleCollider", "fields": { "radius": 0.2 } },
        { "type": "StateAnimator", "fields": { "controller": { "asset": "Animations/Pigeon" } } },
        { "type": "SoundSource" },
        { "type": "PathRequester" },
        { "type": "Bird", "fields": { "walkDirection": 1, "moveSpeed": 0.5, "distance": 0.4,
            "distanceUpwards": 0.5, "groundMask": ["Ground"], "playerMask": "Player", "detectionRange": 2.5,
            "pigeon1": { "asset": "Audio/pigeon1" }, "pigeon2": { "asset": "Audio/pigeon2" } )" +
           birdFields + R"( } },
        { "type": "FlyingBird", "fields": { "target": { "ref": "Yard/Target" }, "nextWaypointDistance": 3,
            "itsTimeToFly": false, "pigeonFly": { "asset": "Audio/pigeonFly" } } } ] }
] })";
}

class WildlifeTest : public gamekit::GameTest {
protected:
    ~WildlifeTest() override { engine::Random::global().clearScript(); }
    engine::Object& build(const std::string& json) {
        root = engine::instantiate(world(), gamekit::templateFrom(json));
        EXPECT_NE(root, nullptr);
        return *root;
    }
    // A solid hero-layer box standing in for the hero's body where only his place matters.
    engine::Object& heroAt(engine::Vec3 at) {
        engine::Object& o = make("PlayerOneParent");
        o.setTag("PlayerOne");
        o.setLayer(engine::Layers::index("Player"));
        o.setPosition(at);
        o.add<engine::BoxCollider>().setSize({0.6f, 1.2f});
        return o;
    }
    engine::Object* pigeon() { return root->findChild("Pigeon"); }
    engine::Object* root = nullptr;
};

// --- Pigeons ------------------------------------------------------------------------------------

// The hero's distance from a pigeon with a detection range of 2.5: near enough it flies off.
TEST_F(WildlifeTest, PigeonsFlyOffWhenTheHeroComesNear) {
    struct Case {
        float heroDistance;
        bool flies;
    };
    for (const Case c : {Case{6, false}, Case{3, false}, Case{2, true}, Case{0.8f, true}}) {
        SCOPED_TRACE(c.heroDistance);
        if (root) world().destroy(root);
        for (engine::Object* h : world().findAllByTag("PlayerOne"))
            world().destroy(h);
        runFrames(1);
        build(yardJson(0));
        runSeconds(0.3); // a path is known
        heroAt({-c.heroDistance, 0.6f, 0});
        runSeconds(0.3);
        ASSERT_NE(pigeon(), nullptr);
        auto* fly = pigeon()->get<game::FlyingBird>();
        auto* ground = pigeon()->get<game::Bird>();
        EXPECT_EQ(fly->itsTimeToFly, c.flies);
        EXPECT_EQ(ground->enabled(), !c.flies);
        EXPECT_EQ(pigeon()->get<engine::StateAnimator>()->getBoolParam("fly"), c.flies);
        EXPECT_EQ(pigeon()->get<engine::Body>()->gravityScale() == 0, c.flies);
    }
}

TEST_F(WildlifeTest, AFlyingPigeonIsGoneOnceAboveItsTargetWhateverItsHeight) {
    build(yardJson(0));
    runSeconds(0.3);
    pigeon()->get<game::FlyingBird>()->itsTimeToFly = true;
    engine::Ref<engine::Object> bird(pigeon());
    float lastX = 0;
    for (int f = 0; f < 600 && bird; ++f) {
        lastX = bird->position().x;
        runFrames(1);
    }
    EXPECT_FALSE(bird);
    EXPECT_NEAR(lastX, 8, 1.0);
}

TEST_F(WildlifeTest, APigeonPastItsLastWaypointShortOfTheTargetStillFliesOnToIt) {
    // Every waypoint counts as reached from far away, so the path runs out at once.
    build(yardJson(0));
    pigeon()->get<game::FlyingBird>()->nextWaypointDistance = 30;
    runSeconds(0.3);
    pigeon()->get<game::FlyingBird>()->itsTimeToFly = true;
    engine::Ref<engine::Object> bird(pigeon());
    float lastX = 0;
    for (int f = 0; f < 240 && bird; ++f) {
        lastX = bird->position().x;
        runFrames(1);
    }
    EXPECT_FALSE(bird) << "still flying at x " << lastX;
    EXPECT_NEAR(lastX, 8, 1.0);
}

TEST_F(WildlifeTest, APigeonScaredBeforeAnyPathKeepsToTheGround) {
    build(yardJson(0));
    // Scared in its very first frame: no answer has come yet.
    pigeon()->get<game::FlyingBird>()->itsTimeToFly = true;
    pigeon()->get<engine::PathRequester>()->setEnabled(true);
    runFrames(1);
    EXPECT_TRUE(pigeon()->get<game::Bird>()->enabled());
    EXPECT_FALSE(pigeon()->get<game::FlyingBird>()->path.has_value());
    runFrames(3);
    EXPECT_TRUE(pigeon()->get<game::FlyingBird>()->path.has_value());
    EXPECT_FALSE(pigeon()->get<game::Bird>()->enabled());
}

TEST_F(WildlifeTest, APigeonWithNoGroundBelowTakesOffByItself) {
    build(yardJson(0, 3.0f));
    auto* body = pigeon()->get<engine::Body>();
    body->setGravityScale(0);
    runFrames(2);
    EXPECT_TRUE(pigeon()->get<game::FlyingBird>()->itsTimeToFly);
}

TEST_F(WildlifeTest, AWalkingPigeonAtTheEdgeOnlyTurnsBack) {
    // Just short of the right end of the ground, walking right, looking 0.4 ahead.
    build(yardJson(9.8f));
    runFrames(2);
    auto* bird = pigeon()->get<game::Bird>();
    bird->isRunnig = true;
    runFrames(2);
    EXPECT_FLOAT_EQ(bird->walkDirection, -1);
    EXPECT_FLOAT_EQ(bird->distance, -0.4f);
    EXPECT_LT(pigeon()->localScale().x, 0);
    EXPECT_FALSE(pigeon()->get<game::FlyingBird>()->itsTimeToFly);
    runSeconds(0.5);
    EXPECT_LT(pigeon()->get<engine::Body>()->velocity().x, 0);
}

// The draw in [0, 3) picks the pigeon's behaviour and what its animator shows.
TEST_F(WildlifeTest, PigeonBehaviourByTheDraw) {
    struct Case {
        int draw;
        bool idle, pecking, running;
    };
    build(yardJson(0));
    runFrames(1);
    auto* bird = pigeon()->get<game::Bird>();
    auto* anim = pigeon()->get<engine::StateAnimator>();
    for (const Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
        SCOPED_TRACE(c.draw);
        bird->RestoreAnims();
        engine::Random::global().scriptIntegers({c.draw, 0});
        bird->SwitchBehave();
        EXPECT_EQ(bird->isIdle, c.idle);
        EXPECT_EQ(bird->isPecking, c.pecking);
        EXPECT_EQ(bird->isRunnig, c.running);
        EXPECT_EQ(anim->getBoolParam("idle"), c.idle);
        EXPECT_EQ(anim->getBoolParam("peck"), c.pecking);
        EXPECT_EQ(anim->getBoolParam("run"), c.running);
        engine::Random::global().clearScript();
    }
    anim->setIntParam("pecksCount", 2);
    bird->RestoreAnims();
    EXPECT_EQ(anim->getIntParam("pecksCount"), 0);
    EXPECT_FALSE(anim->getBoolParam("run"));
}

TEST_F(WildlifeTest, PeckStateCountsEachPeckOnLeaving) {
    build(yardJson(0));
    runFrames(1);
    auto* bird = pigeon()->get<game::Bird>();
    bird->cancelCalls("SwitchBehave");
    bird->cancelCalls("RestoreAnims");
    auto* anim = pigeon()->get<engine::StateAnimator>();
    anim->setBoolParam("peck", true);
    // Three pecks of 0.5 s, then it stands: the count stops it.
    runSeconds(2.5);
    EXPECT_EQ(anim->getIntParam("pecksCount"), 3);
}

// --- Hens and chicks ------------------------------------------------------------------------------

std::string henJson(bool hen, float x) {
    return R"({ "name": "Yard", "children": [
    { "name": "Ground", "tag": "Ground", "layer": "Ground", "transform": { "position": [0, -0.5] },
      "components": [ { "type": "BoxCollider", "fields": { "size": [20, 1] } } ] },
    { "name": "Hen", "layer": "Enemies", "transform": { "position": [)" +
           std::to_string(x) + R"(, 0.25] }, "components": [
        { "type": "Body", "fields": { "constraints": "FreezeRotation" } },
        { "type": "BoxCollider", "fields": { "size": [0.4, 0.4] } },
        { "type": "StateAnimator", "fields": { "controller": { "asset": "Animations/Chicken" } } },
        { "type": "SoundSource" },
        { "type": "ChickenLittle", "fields": { "walkDirection": -1, "moveSpeed": 1.2, "distance": -0.4,
            "distanceUpwards": 0.5, "groundMask": ["Ground"], "playerMask": "Player", "detectionRange": 2,
            "chicken": )" +
           std::string(hen ? "true" : "false") + R"(,
            "chikenSound": [ { "asset": "Audio/henCluck1" }, { "asset": "Audio/henCluck2" } ],
            "chicks": [ { "asset": "Audio/chickCheep1" }, { "asset": "Audio/chickCheep2" } ] } } ] }
] })";
}

TEST_F(WildlifeTest, HensRunWhileTheHeroIsNearAndTurnAtTheEdge) {
    build(henJson(true, -9.2f));
    runFrames(2);
    auto* hen = root->findChild("Hen")->get<game::ChickenLittle>();
    hen->cancelCalls("SwitchBehave");
    hen->cancelCalls("RestoreAnims");
    EXPECT_FALSE(hen->isRunnig);
    heroAt({-7.5f, 0.6f, 0});
    runFrames(2);
    EXPECT_TRUE(hen->isRunnig);
    EXPECT_TRUE(root->findChild("Hen")->get<engine::StateAnimator>()->getBoolParam("run"));
    // It walked left to the edge and turned there.
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(hen->walkDirection, 1);
    EXPECT_GT(root->findChild("Hen")->position().x, -10);
}

// The draw picks the behaviour: a hen draws in [0, 4) (she may sit), a chick in [0, 3).
TEST_F(WildlifeTest, HenAndChickBehaviourByTheDraw) {
    struct Case {
        bool hen;
        int draw;
        bool idle, pecking, running, sitting;
    };
    const std::vector<Case> cases = {
        {true, 0, true, false, false, false},  {true, 1, false, true, false, false},
        {true, 2, false, false, true, false},  {true, 3, false, false, false, true},
        {false, 3, false, false, true, false}, // a chick's draw stops below 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hen ? "hen " : "chick ") + std::to_string(c.draw));
        if (root) world().destroy(root);
        runFrames(1);
        build(henJson(c.hen, 0));
        runFrames(1);
        auto* hen = root->findChild("Hen")->get<game::ChickenLittle>();
        auto* anim = root->findChild("Hen")->get<engine::StateAnimator>();
        hen->RestoreAnims();
        // The sound's pick, then the behaviour's.
        engine::Random::global().scriptIntegers({0, c.draw});
        hen->SwitchBehave();
        engine::Random::global().clearScript();
        EXPECT_EQ(hen->isIdle, c.idle);
        EXPECT_EQ(hen->isPecking, c.pecking);
        EXPECT_EQ(hen->isRunnig, c.running);
        EXPECT_EQ(hen->isSitting, c.sitting);
        EXPECT_EQ(anim->getBoolParam("sit"), c.sitting);
        EXPECT_EQ(anim->getBoolParam("onlysit"), c.sitting);
        EXPECT_EQ(anim->getBoolParam("idle"), c.idle);
        if (!c.hen) {
            EXPECT_FLOAT_EQ(root->findChild("Hen")->get<engine::SoundSource>()->volume, 0.6f);
        }
    }
}

// --- Fish ---------------------------------------------------------------------------------------

// A pool of water bounded by its trigger (x -5 to 5, y -4 to 0), a crate in it, a fish swimming right.
std::string pondJson(float fishX = 0) {
    return R"({ "name": "Pond", "children": [
    { "name": "Water", "tag": "FishBoundaries", "transform": { "position": [0, -2] },
      "components": [ { "type": "BoxCollider", "fields": { "size": [10, 4], "isTrigger": true } } ] },
    { "name": "Fish", "tag": "Hurt", "layer": "Enemies", "transform": { "position": [)" +
           std::to_string(fishX) + R"(, -2] }, "components": [
        { "type": "Body", "fields": { "gravityScale": 0 } },
        { "type": "BoxCollider", "fields": { "size": [0.6, 0.3] } },
        { "type": "StateAnimator", "fields": { "controller": { "asset": "Animations/Fish" } } },
        { "type": "FishHorizontal", "fields": { "moveSpeed": 1.5, "originalMoveSpeed": 1.5, "chaseSpeed": 4,
            "detectionRadius": 2, "buoyancyForceMin": 0.2, "buoyancyForceMax": 0.4, "freezed": true,
            "cooldownTime": 0.5 } } ] }
] })";
}

class FishTest : public WildlifeTest {
protected:
    void SetUp() override {
        build(pondJson());
        runFrames(2);
    }
    engine::Object& fishObject() { return *root->findChild("Fish"); }
    game::FishHorizontal& fish() { return *fishObject().get<game::FishHorizontal>(); }
    void bump(const char* tag) {
        engine::Object& o = make(std::string("Bump ") + tag);
        o.setTag(tag);
        auto& box = o.add<engine::BoxCollider>();
        engine::Collision c;
        c.own = fishObject().get<engine::BoxCollider>();
        c.other = &box;
        c.otherObject = &o;
        fish().collisionBegin(c);
    }
    void leaveWater() { fish().triggerEnd(*root->findChild("Water")->get<engine::BoxCollider>()); }
    void enterWater() { fish().triggerBegin(*root->findChild("Water")->get<engine::BoxCollider>()); }
};

TEST_F(FishTest, SwimsItsWayFacingItAndFreezesItsTurnOnce) {
    EXPECT_FALSE(fish().freezed);
    EXPECT_TRUE(fishObject().get<engine::Body>()->frozenRotation());
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(fishObject().get<engine::Body>()->velocity().x, 1.5f);
    EXPECT_GT(fishObject().localScale().x, 0);
    fish().moveSpeed = -1.5f;
    runSeconds(0.5);
    EXPECT_FALSE(fish().isFacingRight);
    EXPECT_LT(fishObject().localScale().x, 0);
    // Nose along the way it swims, never upside down.
    const float z = fishObject().eulerZ();
    EXPECT_TRUE(z < 45 || z > 315) << z;
}

TEST_F(FishTest, CrateTurnsItOnceInItsCooldownGroundAlways) {
    struct Step {
        const char* tag;
        float speedAfter;
    };
    const std::vector<Step> steps = {
        {"Crate", -1.5f},                      // turns, the cool-down starts
        {"Crate", -1.5f},                      // within it: no turn, and it ends
        {"Crate", 1.5f},                       // turns again
        {"Ground", -1.5f},                     // ground always turns
        {"Ground", 1.5f},  {"Untagged", 1.5f}, // anything else ends the cool-down
        {"Crate", -1.5f},
    };
    for (const Step& s : steps) {
        bump(s.tag);
        EXPECT_FLOAT_EQ(fish().moveSpeed, s.speedAfter) << s.tag;
    }
    // Half a second later the cool-down is over by itself.
    runSeconds(0.6);
    bump("Crate");
    EXPECT_FLOAT_EQ(fish().moveSpeed, 1.5f);
}

// In and out of the water: outside it the fish stops swimming and dies after 10 s unless it gets back.
TEST_F(FishTest, OutOfTheWaterItDiesAfterTenSecondsUnlessItGetsBack) {
    leaveWater();
    EXPECT_FALSE(fish().canSwimUp);
    runSeconds(9.0);
    EXPECT_NE(root->findChild("Fish"), nullptr);
    fish().moveSpeed = -3;
    enterWater();
    EXPECT_FLOAT_EQ(fish().moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(fish().destroyTimer, 0);
    runSeconds(0.9);
    EXPECT_FALSE(fish().canSwimUp);
    runSeconds(0.2);
    EXPECT_TRUE(fish().canSwimUp);
    leaveWater();
    runSeconds(10.2);
    EXPECT_EQ(root->findChild("Fish"), nullptr);
}

TEST_F(FishTest, OutAgainBeforeItSwamItStaysOutOfTheWater) {
    leaveWater();
    enterWater();
    runSeconds(0.5);
    leaveWater();
    runSeconds(1.0);
    EXPECT_FALSE(fish().canSwimUp);
}

// The hero within reach: chased only while he swims, and not again for 4 s after a bite.
TEST_F(FishTest, ChasesTheHeroOnlyInTheWaterAndRestsAfterABite) {
    auto& pc = makeWith<game::PlayersController>("PlayersController");
    pc.setEnabled(false);
    fish().playerController = &pc;
    heroAt({1.5f, -2, 0});
    pc.isOnWater = false;
    runFrames(2);
    EXPECT_FALSE(fish().isChasing);
    pc.isOnWater = true;
    runFrames(2);
    EXPECT_TRUE(fish().isChasing);
    bump("PlayerOne");
    EXPECT_FALSE(fish().canChase);
    EXPECT_TRUE(fishObject().get<engine::StateAnimator>()->getBoolParam("Attack"));
    runFrames(2);
    EXPECT_FALSE(fish().isChasing);
    runSeconds(3.8);
    EXPECT_FALSE(fish().canChase);
    runSeconds(0.4);
    EXPECT_TRUE(fish().canChase);
}

} // namespace
