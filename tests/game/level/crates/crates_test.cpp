// Crates, chests and what they give: what breaks a crate and what it leaves, the chest's key, the gift
// draws and the gift's entrance, the gift rain and the respawn pulse, the mass in water, the fading ruins,
// the three-box puzzle, the notice-board box and the pass-through zone under a platform.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/appear_chest_gift.hpp"
#include "game/level/crates/avoid_stuck_objects.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/crates/create_gift.hpp"
#include "game/level/crates/delete_crates.hpp"
#include "game/level/crates/erase_remains.hpp"
#include "game/level/crates/floating_item.hpp"
#include "game/level/crates/gifts_spawner.hpp"
#include "game/level/crates/hard_path_controller.hpp"
#include "game/level/crates/the_box.hpp"
#include "game/level/pickups/coin.hpp"
#include "game/level/wildlife/fish_horizontal.hpp"
#include "game/text/localisation/translate.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// A bare world with just a floor, in which each test builds what it needs. Gifts and sounds draw
// from one global random generator, so the tests script its next integers to decide the outcome,
// and the fixture cleans it before and after.
class CratesTest : public gamekit::GameTest {
public:
    // The cases' set-ups make their blows.
    using gamekit::GameTest::make;

protected:
    CratesTest() {
        // The generator outlives a test, so numbers scripted but not drawn elsewhere would be used
        // up here first.
        engine::Random::global().clearScript();
        ground = &make("Ground");
        ground->setTag("Ground");
        ground->setLayer(engine::Layers::index("Ground"));
        // With a height of 1 this puts the top of the ground at y = 0, which is why a crate
        // centred at 0.3 rests on it.
        ground->setPosition({0, -0.5f, 0});
        ground->add<engine::BoxCollider>().setSize({40, 1});
    }
    // Puts the default seed back as well, so that tests which run later in the same process do not
    // depend on the seeds chosen here.
    ~CratesTest() override {
        engine::Random::global().clearScript();
        engine::Random::global().seed(engine::Random::kDefaultSeed);
    }

    engine::Object& spawn(const std::string& path, engine::Vec3 at) {
        engine::Object* o = engine::instantiate(world(), path, at);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // The top-level objects of that name: what the crates and givers make has no parent here.
    std::vector<engine::Object*> allNamed(const std::string& name) {
        // Gathered into a separate list, so callers can destroy the objects while going through it
        // without disturbing the world's own list of roots.
        std::vector<engine::Object*> out;
        for (engine::Object* o : world().roots())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    int countNamed(const std::string& name) { return static_cast<int>(allNamed(name).size()); }
    engine::Object* ground = nullptr;
};

// What breaks a shipped small crate, and what it leaves: its ruin pieces, its score, its count, and the
// crate itself gone at the end of the break.
TEST_F(CratesTest, WhatBreaksACrateAndWhatItLeaves) {
    // The whole expected outcome follows from the one flag: broken means count 1, score 50, two
    // pieces and no crate, and unbroken means none of these with the crate still there.
    struct Case {
        const char* name;
        // Sets the crate up and gives the blow; the crate rests at (0, 0.3).
        std::function<void(CratesTest&, engine::Object& crate)> blow;
        bool breaks;
    };
    // Makes the object that gives the blow. It has no body unless the case adds one, and its fixed
    // name is how the loop finds and removes it afterwards.
    auto box = [](CratesTest& t, const char* tag, engine::Vec3 at, bool trigger) -> engine::Object& {
        engine::Object& o = t.make("Blow");
        o.setTag(tag);
        o.setPosition(at);
        auto& c = o.add<engine::BoxCollider>();
        c.setSize({0.4f, 0.4f});
        c.setTrigger(trigger);
        return o;
    };
    const std::vector<Case> cases = {
        {"the sword's strike", [](CratesTest&, engine::Object& c) { c.get<game::Crate>()->Break(); }, true},
        {"a spike touched at rest",
         [box](CratesTest& t, engine::Object&) {
             // Its left edge is at 0.5 - 0.2 = 0.3, so it meets the crate from the side without
             // either of them moving.
             box(t, "Hurt", {0.5f, 0.3f, 0}, false);
         },
         true},
        {"a crusher coming down",
         [box](CratesTest& t, engine::Object&) {
             // The underside starts at 2.8 and the crate's top is at 0.6, so at 5 per second the
             // crusher needs 0.44 s to arrive.
             engine::Object& crusher = box(t, "Hurt", {0, 3, 0}, false);
             auto& b = crusher.add<engine::Body>();
             b.setType(engine::BodyType::Kinematic);
             b.setVelocity({0, -5});
         },
         true},
        {"a hurting fish",
         [box](CratesTest& t, engine::Object&) {
             // Same tag, size and place as the spike that breaks the crate. The fish component
             // alone makes the difference.
             box(t, "Hurt", {0.5f, 0.3f, 0}, false).add<game::FishHorizontal>();
         },
         false},
        {"a slide at 16 into a wall",
         [box](CratesTest& t, engine::Object& c) {
             box(t, "Ground", {3, 0.3f, 0}, false);
             // This slide and the next differ only in speed, 16 against 14, so between them they
             // hold the limit at which an impact breaks the crate.
             c.get<engine::Body>()->setVelocity({16, 0});
         },
         true},
        {"a slide at 14 into a wall",
         [box](CratesTest& t, engine::Object& c) {
             box(t, "Ground", {3, 0.3f, 0}, false);
             c.get<engine::Body>()->setVelocity({14, 0});
         },
         false},
        {"the ridden trolley",
         [box](CratesTest& t, engine::Object&) {
             engine::Object& trolley = box(t, "PlayerOne", {0.2f, 0.3f, 0}, true);
             // The tag alone is not enough: the next case leaves out this layer and the crate
             // holds.
             trolley.setLayer(engine::Layers::index("Trolley"));
         },
         true},
        {"the ridden trolley's tag off the trolley layer",
         [box](CratesTest& t, engine::Object&) {
             box(t, "PlayerOne", {0.2f, 0.3f, 0}, true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts and score are static and would otherwise add up from case to case.
        G::resetToDefaults();
        engine::Random::global().seed(7);
        // No gift: the 26 % draw.
        engine::Random::global().clearScript();
        // A draw from 0 to 25 gives no gift, so 10 keeps gifts out of the world and the score
        // comes from the crate alone.
        engine::Random::global().scriptIntegers({10});
        engine::Object& crate = spawn("Level/CrateSmall", {0, 0.3f, 0});
        // Without gravity the crate does not press on the ground, so a slide keeps the speed it
        // was given on its way to the wall.
        crate.get<engine::Body>()->setGravityScale(0);
        runFrames(2);
        // The reference turns false once the crate is destroyed, which makes it possible to ask
        // about the crate after it may be gone.
        engine::Ref<engine::Object> kept = &crate;
        const int scoreBefore = G::currentScore;
        engine::LogCapture log;
        c.blow(*this, crate);
        runFrames(60);
        // Count, log entry and score are in place before the crate is gone. The extra second after
        // these checks is for the break animation.
        EXPECT_EQ(G::openedCratesLvl, c.breaks ? 1 : 0);
        EXPECT_EQ(log.contains("openedCrates1"), c.breaks);
        EXPECT_EQ(G::currentScore - scoreBefore, c.breaks ? 50 : 0);
        runSeconds(1);
        EXPECT_EQ(static_cast<bool>(kept), !c.breaks) << "the break animation removes the crate";
        // The ruin pieces stay after the crate itself is removed, each with the component that
        // fades it.
        EXPECT_EQ(countNamed("CratePiece(Clone)"), c.breaks ? 2 : 0);
        for (engine::Object* o : allNamed("CratePiece(Clone)"))
            EXPECT_NE(o->get<game::DeleteCrates>(), nullptr) << "ruins fade";
        // Clears away the blow, the pieces and an unbroken crate, then runs a frame, so the next
        // case finds an empty floor and its counts by name begin at zero.
        for (engine::Object* o : allNamed("Blow"))
            world().destroy(o);
        for (engine::Object* o : allNamed("CratePiece(Clone)"))
            world().destroy(o);
        if (kept) world().destroy(kept.get());
        runFrames(1);
    }
}

TEST_F(CratesTest, BlowsLandingTogetherBreakItOnceAndCountItOnce) {
    engine::Random::global().scriptIntegers({10});
    engine::Object& crate = spawn("Level/CrateSmall", {0, 0.3f, 0});
    runFrames(2);
    auto* state = crate.get<game::Crate>();
    // Called twice with no frame between, as when two hits land in one step. Break must mark the
    // crate as broken at once for the second call to be ignored.
    state->Break();
    state->Break();
    // A spike in the same frame.
    engine::Object& spike = make("Spike");
    spike.setTag("Hurt");
    spike.setPosition({0.4f, 0.3f, 0});
    spike.add<engine::BoxCollider>().setSize({0.4f, 0.4f});
    // Time for the spike's contact to reach a crate that is already breaking. A second break would
    // show as a count of 2 and a score of 100.
    runFrames(3);
    EXPECT_EQ(G::openedCratesLvl, 1);
    EXPECT_EQ(G::currentScore, 50);
}

// A chest locked to key 2: knocked while the hero holds key 1 only, opened once key 2 is found, and
// knocked again afterwards; the key stays.
TEST_F(CratesTest, AChestOpensOnceWithItsKeyAndIsOnlyKnockedOtherwise) {
    engine::Object& chestObject = spawn("Level/Chest", {0, 0.4f, 0});
    auto* chest = chestObject.get<game::CrateChest>();
    chest->CrateChestID = 2;
    chest->noKeyNeeded = false;
    // Lets the chest settle on the ground, so that later upward speed comes from the blow and not
    // from landing.
    runFrames(20);
    G::keysIDs = {1};
    struct Hit {
        std::vector<int> keys;
        bool opens;
    };
    // The last hit has the key but meets an opened chest, so it must knock like the first one,
    // which had the wrong key.
    const std::vector<Hit> hits = {{{1}, false}, {{1, 2}, true}, {{1, 2}, false}};
    int opened = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE("hit " + std::to_string(i + 1));
        G::keysIDs = hits[i].keys;
        // Removes what is left of the knock before, so the speed read after the blow belongs to
        // this hit alone.
        chestObject.get<engine::Body>()->setVelocity({0, 0});
        // A gift for sure (50, count 0), then the opening sound.
        engine::Random::global().scriptIntegers({50, 0, 1});
        chest->OpenChest();
        // Runs 0, 1, 1 over the three hits: the chest counts once and then stays opened.
        opened += hits[i].opens ? 1 : 0;
        EXPECT_EQ(G::openedChestsLvl, opened);
        EXPECT_EQ(chest->isOpened, opened > 0);
        if (hits[i].opens) {
            EXPECT_NEAR(chestObject.get<engine::Body>()->velocity().y, 0, 1e-4) << "opening does not knock";
        } else {
            EXPECT_GT(chestObject.get<engine::Body>()->velocity().y, 1) << "knocked up by (0, 30)";
            EXPECT_EQ(chest->newForce, (engine::Vec2{0, 30}));
        }
        // Lets a knocked chest come down before the next blow.
        runFrames(60);
    }
    EXPECT_EQ(G::keysIDs, (std::vector<int>{1, 2})) << "the key is not used up";
    EXPECT_EQ(G::currentScore, 80) << "scored once";
    // The third hit must not bring another gift, although it was made with the right key.
    EXPECT_EQ(countNamed("GiftBigCoin(Clone)"), 1) << "its unique gift, once";
}

TEST_F(CratesTest, TwoStrikesInOneStepOpenAChestOnce) {
    engine::Object& chestObject = spawn("Level/Chest", {0, 0.4f, 0});
    runFrames(2);
    auto* chest = chestObject.get<game::CrateChest>();
    chest->noKeyNeeded = true;
    // No frame runs between the two calls, so the first must clear hasToBeOpened itself. If that
    // waited for the next frame, the second call would count the chest again.
    chest->OpenChest();
    chest->OpenChest();
    EXPECT_EQ(G::openedChestsLvl, 1);
    EXPECT_FALSE(chest->hasToBeOpened);
}

// The gift draws of a giver with two common gifts and one unique gift, fields set through a template.
TEST_F(CratesTest, TheGiftDrawsDecideHowManyOfEachGiftAppear) {
    struct Case {
        const char* name;
        bool moreGifts;
        std::vector<int> draws; // the 0..99 draw, then the count draw
        int eachCommon;
        int unique;
    };
    // Each common gift appears count minus one times, with nothing below zero: 4 gives 3, while 1
    // and 0 give none. With more gifts on, howMuchMore is added first, so 0 + 2 - 1 = 1 and 4 + 2
    // - 1 = 5. The unique gift does not depend on the count.
    const std::vector<Case> cases = {
        {"a draw of 25 gives nothing at all", false, {25}, 0, 0},
        {"count 1 gives no common gift", false, {26, 1}, 0, 1},
        {"count 0 gives no common gift", false, {99, 0}, 0, 1},
        {"count 4 gives three of each", false, {26, 4}, 3, 1},
        {"more gifts skip the nothing draw", true, {0, 0}, 1, 1},
        {"more gifts add to the count", true, {0, 4}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The giver is built from a template instead of by setting its members, so the reading of
        // gift lists and flags from scene data is tested along with the draws.
        const std::string json = std::string(R"({"name": "Giver", "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 1]}},
            {"type": "CreateGift", "fields": {"gifts": [{"template": "Items/GiftCoin"}, {"template": "Items/GiftCoin"}],
              "uniqueGifts": [{"template": "Items/GiftBigCoin"}], "moreGifts": )") +
                                 (c.moreGifts ? "true" : "false") + R"(, "howMuchMore": 2}}]})";
        engine::Object* giver = engine::instantiate(world(), gamekit::templateFrom(json), engine::Vec3{0, 3, 0});
        ASSERT_NE(giver, nullptr);
        engine::Random::global().clearScript();
        // Scripted after the giver exists and right before the call, so nothing in its creation
        // can use up the numbers.
        engine::Random::global().scriptIntegers(c.draws);
        giver->get<game::CreateGift>()->CreateGifts();
        // Two entries of the list hold the same coin, hence twice the number per entry. No frame
        // has run, so the gifts are made during the call.
        EXPECT_EQ(countNamed("GiftCoin(Clone)"), 2 * c.eachCommon);
        EXPECT_EQ(countNamed("GiftBigCoin(Clone)"), c.unique);
        for (engine::Object* o : allNamed("GiftCoin(Clone)"))
            world().destroy(o);
        for (engine::Object* o : allNamed("GiftBigCoin(Clone)"))
            world().destroy(o);
        world().destroy(giver);
        runFrames(1);
    }
}

TEST_F(CratesTest, AGiftSpinsFiveTimesRisingThenHovers) {
    engine::Object& gift = spawn("Items/GiftCoin", {0, 2, 0});
    auto* appear = gift.get<game::AppearChestGift>();
    auto* hover = gift.get<game::FloatingItem>();
    // The hover must wait for the entrance: both move the gift, and running together they would
    // spoil its rise.
    ASSERT_FALSE(hover->enabled());
    int frames = 0;
    float narrowest = 1;
    // The frame limit ends the test with a failed check on the spin count if the entrance stalls,
    // instead of looping for ever.
    while (appear->scaleChangeCount < 5 && frames < 2000) {
        runFrames(1);
        ++frames;
        narrowest = std::min(narrowest, gift.localScale().x);
        EXPECT_FALSE(hover->enabled());
    }
    EXPECT_EQ(appear->scaleChangeCount, 5);
    EXPECT_LT(narrowest, 0.02f) << "seen edge-on";
    // Starts at 2 and ends at 3.5, the height around which the hover then swings.
    EXPECT_NEAR(gift.position().y, 3.5f, 1e-3) << "risen 1.5";
    runFrames(2);
    EXPECT_TRUE(hover->enabled());
    // Hovering: 0.5 up and down, once every 2 s.
    float low = 100, high = -100;
    // The frames must take in both the highest and the lowest point of the swing, or the range
    // would come out below 1.0. The gift then moves between 3.0 and 4.0.
    for (int i = 0; i < 130; ++i) {
        runFrames(1);
        low = std::min(low, gift.position().y);
        high = std::max(high, gift.position().y);
    }
    EXPECT_NEAR(high - low, 1.0f, 0.02f);
    EXPECT_NEAR((high + low) / 2, 3.5f, 0.02f);
}

TEST_F(CratesTest, AGiftTakenTwiceInOneStepCountsOnce) {
    engine::Object& gift = spawn("Items/GiftCoin", {0, 2, 0});
    runFrames(1);
    // Two separate colliders with the hero's tag sit on the gift, so it gets two touches in the
    // same step. The missing gravity keeps them there.
    for (int i = 0; i < 2; ++i) {
        engine::Object& hand = make("Hero" + std::to_string(i));
        hand.setTag("PlayerOne");
        hand.setPosition(gift.position());
        hand.add<engine::Body>().setGravityScale(0);
        hand.add<engine::BoxCollider>().setSize({0.5f, 0.5f});
    }
    runFrames(3);
    EXPECT_EQ(G::currentCoins, 1);
    runSeconds(1);
    EXPECT_EQ(countNamed("GiftCoin(Clone)"), 0) << "taken, it goes";
    // Counted again after the gift has gone, so a coin added late, during its removal, would also
    // be seen.
    EXPECT_EQ(G::currentCoins, 1);
}

// The gift rain: a touch starts it, a second touch adds a second rain, the respawn pulse clears every gift
// it made and stops it, and the next touch starts it again.
TEST_F(CratesTest, TheGiftRainStopsAndClearsAtTheRespawnPulse) {
    // The spawn point is a child of the rain itself, and the reference names it by its path from
    // the template's root, Rain/Point.
    const std::string json = R"({"name": "Rain", "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 1], "isTrigger": true}},
        {"type": "GiftsSpawner", "fields": {"gifts": [{"template": "Items/RainCoin"}],
          "spawnPoints": [{"ref": "Rain/Point"}]}}],
      "children": [{"name": "Point", "transform": {"position": [5, 6]}}]})";
    engine::Object* rain =
        engine::instantiate(world(), gamekit::templateFrom(json, "Test/Rain"), engine::Vec3{0, 1, 0});
    ASSERT_NE(rain, nullptr);
    auto* spawner = rain->get<game::GiftsSpawner>();
    runFrames(1);
    // A visitor is made, left for two frames and destroyed, so that the next call is a new entry
    // into the trigger. It carries no tag, as any body starts this rain.
    auto touch = [&] {
        engine::Object& visitor = make("Visitor");
        visitor.setPosition({0, 1, 0});
        visitor.add<engine::Body>().setGravityScale(0);
        visitor.add<engine::BoxCollider>().setSize({0.3f, 0.3f});
        runFrames(2);
        world().destroy(&visitor);
        runFrames(1);
    };
    touch();
    runSeconds(1.02);
    const size_t oneRain = spawner->tmpGifts.size();
    // A lower bound and not an exact number, so the check does not hang on the frame in which a
    // gift falls due.
    EXPECT_GE(oneRain, 3u);
    for (const auto& g : spawner->tmpGifts) {
        // Unlike a gift from a chest, one from the rain has to fall, so its hover is off and it
        // has a moving body with a mass of 0.4.
        EXPECT_FALSE(g->get<game::FloatingItem>()->enabled());
        EXPECT_FLOAT_EQ(g->get<engine::Body>()->mass(), 0.4f);
        EXPECT_TRUE(g->get<engine::Body>()->isDynamic());
    }
    // Copied before the pulse because the spawner empties its own list. The copies show that the
    // gifts themselves were destroyed and not just forgotten.
    std::vector<engine::Ref<engine::Object>> made(spawner->tmpGifts.begin(), spawner->tmpGifts.end());
    // The pulse is a global flag that is raised for a few frames and lowered again. It must be
    // down before the next touch, or the new rain could be cleared too.
    G::ResetTrapsNThings = true;
    runFrames(2);
    G::ResetTrapsNThings = false;
    runFrames(1);
    for (const auto& g : made)
        EXPECT_FALSE(g) << "cleared";
    EXPECT_TRUE(spawner->tmpGifts.empty());
    // Longer than the 1.02 s in which the first rain made at least three gifts, so a rain still
    // running would have filled the list.
    runSeconds(1.5);
    EXPECT_TRUE(spawner->tmpGifts.empty()) << "the rain stopped";
    touch();
    runSeconds(1.02);
    EXPECT_GE(spawner->tmpGifts.size(), 3u) << "a new touch starts it again";
}

// A crate in water takes its aquatic mass a moment later, back out its own mass; held by the hero, it
// keeps the mass it has.
TEST_F(CratesTest, WaterChangesACratesMassUnlessItIsHeld) {
    struct Case {
        const char* name;
        bool held;
        float inWater;
    };
    for (const Case& c : std::vector<Case>{{"loose", false, 0.3f}, {"held", true, 1.0f}}) {
        SCOPED_TRACE(c.name);
        engine::Object& crate = spawn("Level/CrateSmall", {0, 5, 0});
        crate.get<engine::Body>()->setGravityScale(0);
        runFrames(1);
        auto* state = crate.get<game::Crate>();
        // Set before the water is there, so the crate is already held when it gets wet.
        state->isBeingGrabbed = c.held;
        engine::Object& water = make("Water");
        water.setTag("Water");
        water.setPosition({0, 5, 0});
        auto& box = water.add<engine::BoxCollider>();
        box.setSize({3, 3});
        box.setTrigger(true);
        runFrames(3);
        // True for the held crate as well: being held stops the change of mass but not the
        // knowledge of being in water.
        EXPECT_TRUE(state->underWater);
        // The mass follows the touch with a delay, so it is read 0.3 s later and not right after
        // the contact.
        runSeconds(0.3);
        EXPECT_FLOAT_EQ(crate.get<engine::Body>()->mass(), c.inWater);
        // Removing the water has to count as leaving it. A crate that kept the mark would go on
        // with the mass of 0.3.
        world().destroy(&water);
        runSeconds(0.3);
        EXPECT_FALSE(state->underWater);
        EXPECT_FLOAT_EQ(crate.get<engine::Body>()->mass(), 1.0f);
        world().destroy(&crate);
        runFrames(1);
    }
}

TEST_F(CratesTest, RuinsStayWholeSixSecondsFadeForTwoAndGo) {
    engine::Object& piece = spawn("Level/CratePiece", {0, 0.2f, 0});
    piece.add<game::DeleteCrates>();
    engine::Ref<engine::Object> kept = &piece;
    auto* sprite = piece.get<engine::SpriteView>();
    // Just before the six seconds are over the piece is still opaque. At 7.0 s half of the
    // two-second fade has run, so alpha is near 0.5, and at 8.1 s the piece is gone.
    runSeconds(5.9);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    runSeconds(1.1);
    EXPECT_GT(sprite->color.a, 0.3f);
    EXPECT_LT(sprite->color.a, 0.7f);
    runSeconds(1.1);
    EXPECT_FALSE(kept);
}

TEST_F(CratesTest, FadingWithoutASpriteSaysSoAndDoesNothing) {
    // Opened before the component is added, so a warning given as early as its first frame is
    // caught.
    engine::LogCapture log;
    engine::Object& bare = make("Bare");
    bare.add<game::DeleteCrates>();
    engine::Ref<engine::Object> kept = &bare;
    // Longer than the eight seconds a piece with a sprite lasts, so an object that faded unseen
    // would have been removed by now.
    runSeconds(9);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No SpriteRenderer found on the GameObject."));
    EXPECT_TRUE(kept);
}

TEST_F(CratesTest, RemainsFadeToTheirAlphaAndGoWhenAsked) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "removed" : "kept");
        const std::string json = std::string(R"({"name": "Remains", "components": [{"type": "SpriteView"},
            {"type": "EraseRemains", "fields": {"fadeDelay": 2, "alphaValue": 0.2, "destroyGameObject": )") +
                                 (destroy ? "true" : "false") + "}}]}";
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json), engine::Vec3{0, 5, 0});
        engine::Ref<engine::Object> kept = o;
        auto* sprite = o->get<engine::SpriteView>();
        runSeconds(1);
        // Halfway through the two seconds alpha has gone half the way from 1 to 0.2, which is 1 -
        // 0.8 * 0.5 = 0.6.
        EXPECT_NEAR(sprite->color.a, 0.6f, 0.03f);
        runSeconds(1.1);
        // Whether the object goes is a choice apart from the fade: without the flag it stays in
        // the scene at its final alpha.
        EXPECT_EQ(static_cast<bool>(kept), !destroy);
        if (kept) {
            EXPECT_NEAR(sprite->color.a, 0.2f, 1e-4);
            world().destroy(o);
        }
        runFrames(1);
    }
}

// The three-box puzzle: solved (all three boxes there), nothing happens; with one broken the hero's check
// gives three fresh boxes from the dispensers, which fade out 8 s later, and the next check refills again.
TEST_F(CratesTest, TheThreeBoxPuzzleRefillsOnlyWhenABoxIsGone) {
    // The dispensers hang at y = 3 above the places of the boxes, and the check zone stands apart
    // at x = 6, so moving the hero in and out of it does not touch a box.
    const std::string json = R"({"name": "Puzzle", "components": [
        {"type": "HardPathController", "fields": {"boxToInstantiate": {"template": "Level/PuzzleBox"},
          "boxDispenser1": {"ref": "Puzzle/D1"}, "boxDispenser2": {"ref": "Puzzle/D2"}, "boxDispenser3": {"ref": "Puzzle/D3"},
          "boxToCheck1": {"ref": "Puzzle/B1"}, "boxToCheck2": {"ref": "Puzzle/B2"}, "boxToCheck3": {"ref": "Puzzle/B3"}}}],
      "children": [
        {"name": "D1", "transform": {"position": [-2, 3]}}, {"name": "D2", "transform": {"position": [0, 3]}},
        {"name": "D3", "transform": {"position": [2, 3]}},
        {"name": "B1", "transform": {"position": [-2, 0.3]}}, {"name": "B2", "transform": {"position": [0, 0.3]}},
        {"name": "B3", "transform": {"position": [2, 0.3]}},
        {"name": "Check", "transform": {"position": [6, 1]}, "components": [
          {"type": "BoxCollider", "fields": {"size": [1, 2], "isTrigger": true}}, {"type": "HardPathCheck"}]}]})";
    engine::Object* puzzle = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Puzzle"), engine::Vec3{});
    ASSERT_NE(puzzle, nullptr);
    auto* controller = puzzle->get<game::HardPathController>();
    runFrames(1);
    engine::Object& hero = make("Hero");
    hero.setTag("PlayerOne");
    hero.add<engine::Body>().setGravityScale(0);
    hero.add<engine::BoxCollider>().setSize({0.5f, 1});
    // Goes in and then well out again, because the check is made on entering: a hero left standing
    // in the zone would not set off the next one.
    auto visit = [&] {
        hero.setPosition({6, 1, 0});
        runFrames(3);
        hero.setPosition({10, 1, 0});
        runFrames(3);
    };
    // A copy of the reference, since a refill points boxToCheck1 at a new box. The copy still
    // tells what became of the old one.
    const engine::Ref<engine::Object> first = controller->boxToCheck1;
    visit();
    EXPECT_EQ(controller->boxToCheck1, first) << "solved: all three stand";
    EXPECT_EQ(countNamed("PuzzleBox(Clone)"), 0);

    world().destroy(controller->boxToCheck2.get());
    runFrames(1);
    visit();
    // This box was not the broken one. A refill replaces the whole set, so no more than three
    // boxes stand at a time.
    EXPECT_FALSE(first) << "the remaining boxes go";
    EXPECT_EQ(countNamed("PuzzleBox(Clone)"), 3);
    // The slots must point at the new boxes, or the next check would look at the destroyed ones.
    // The x is that of the third dispenser; the height is left out because the box drops.
    EXPECT_NEAR(controller->boxToCheck3->position().x, 2, 0.05f);
    runSeconds(8.2);
    EXPECT_EQ(countNamed("PuzzleBox(Clone)"), 0) << "a fresh set fades out";
    // Now all three are gone by fading and not by breaking, and that counts as missing just the
    // same.
    visit();
    EXPECT_EQ(countNamed("PuzzleBox(Clone)"), 3);
}

TEST_F(CratesTest, TheBoxInItsGoalChangesTheBoardText) {
    // The same component plays two parts: on the goal it holds the board and the new text, and on
    // the box, with notChecker set, it is the mark the goal looks for. The third object has a body
    // and a collider but no such mark.
    const std::string json = R"({"name": "Notice", "children": [
        {"name": "Board", "components": [{"type": "TextView"}, {"type": "Translate", "fields": {"msgParam": "boardBefore"}}]},
        {"name": "Goal", "transform": {"position": [4, 0.5]}, "components": [
          {"type": "BoxCollider", "fields": {"size": [1, 1], "isTrigger": true}},
          {"type": "TheBox", "fields": {"boardTranslate": {"ref": "Notice/Board", "component": "Translate"}, "msgChange": "boardAfter"}}]},
        {"name": "Box", "transform": {"position": [0, 0.5]}, "components": [
          {"type": "Body", "fields": {"gravityScale": 0}}, {"type": "BoxCollider", "fields": {"size": [0.5, 0.5]}},
          {"type": "TheBox", "fields": {"notChecker": true}}]},
        {"name": "Other", "transform": {"position": [-4, 0.5]}, "components": [
          {"type": "Body", "fields": {"gravityScale": 0}}, {"type": "BoxCollider", "fields": {"size": [0.5, 0.5]}}]}]})";
    engine::Object* notice = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Notice"), engine::Vec3{});
    ASSERT_NE(notice, nullptr);
    runFrames(1);
    auto* board = notice->findChild("Board")->get<game::Translate>();
    // Put right into the middle of the goal, so the text stays the same because of what the object
    // is and not because it missed the zone.
    notice->findChild("Other")->setPosition({4, 0.5f, 0});
    runFrames(3);
    EXPECT_EQ(board->msgParam, "boardBefore") << "only the box counts";
    // The goal reaches from 3.5 to 4.5 and the box from 3.95 to 4.45, so it lies fully inside
    // although the other object is still there.
    notice->findChild("Box")->setPosition({4.2f, 0.5f, 0});
    runFrames(3);
    EXPECT_EQ(board->msgParam, "boardAfter");
}

// A crate stuck in the zone under a platform falls through it: the pair is ignored for 2 s, one crate at
// a time, and then restored.
TEST_F(CratesTest, ACrateStuckUnderAPlatformIsLetThroughForTwoSeconds) {
    engine::Object& platform = make("Platform");
    platform.setPosition({0, 3, 0});
    auto& solid = platform.add<engine::BoxCollider>();
    solid.setSize({4, 0.2f});
    // A child of the platform, as the zone has to know which solid collider the crate should pass
    // through.
    engine::Object& zone = make("Zone", &platform);
    // The zone spans 2.9 to 3.5 in height and the platform's top is at 3.1, so the zone covers the
    // platform and a strip above it.
    zone.setLocalPosition({0, 0.2f, 0});
    auto& trigger = zone.add<engine::BoxCollider>();
    trigger.setSize({4, 0.6f});
    trigger.setTrigger(true);
    auto& avoid = zone.add<game::AvoidStuckObjects>();
    // The underside starts at 3.2, just over the platform's top and already in the zone.
    engine::Object& crate = spawn("Level/CrateSmall", {0, 3.5f, 0});
    engine::LogCapture log;
    runFrames(5);
    EXPECT_TRUE(avoid.isCollisionIgnored);
    // The text is matched as it stands, accents included, so it must stay the same here and in the
    // component.
    EXPECT_TRUE(log.contains("Barril detectado en zona crítica. Ignorando colisión temporalmente."));
    runSeconds(0.5);
    // With its centre below 2.5 the top of the crate is under 2.8, clear of the platform's
    // underside at 2.9. A crate still held up would be above 3.
    EXPECT_LT(crate.position().y, 2.5f) << "it fell through";
    // Takes the time past two seconds, when the pair must collide again. By then the crate is well
    // below, so it is not caught inside the platform.
    runSeconds(1.6);
    EXPECT_FALSE(avoid.isCollisionIgnored);
    EXPECT_TRUE(log.contains("Colisión entre barril y plataforma restaurada."));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// The counters of a level: a reset pulse after a respawn leaves broken crates broken and counted; a level
// reload starts them again.
TEST_F(CratesTest, TheCountsSurviveTheRespawnPulseAndRestartWithALevelReload) {
    engine::Random::global().scriptIntegers({10});
    engine::Object& crate = spawn("Level/CrateSmall", {0, 0.3f, 0});
    engine::Object& chestObject = spawn("Level/Chest", {3, 0.4f, 0});
    runFrames(2);
    crate.get<game::Crate>()->Break();
    chestObject.get<game::CrateChest>()->noKeyNeeded = true;
    chestObject.get<game::CrateChest>()->OpenChest();
    G::ResetTrapsNThings = true;
    // The pulse lasts twelve frames and the crate was broken just before it, so crate and chest
    // are still there to be asked about their state afterwards.
    runFrames(12);
    G::ResetTrapsNThings = false;
    runFrames(1);
    EXPECT_EQ(G::openedCratesLvl, 1);
    EXPECT_EQ(G::openedChestsLvl, 1);
    // The count alone would not show a crate made whole again by the pulse, so the marks on the
    // objects are checked as well.
    EXPECT_TRUE(crate.get<game::Crate>()->breaked);
    EXPECT_FALSE(chestObject.get<game::CrateChest>()->hasToBeOpened);
    // The counters are static, but the reset is called on an object, so one is made for this
    // purpose. It is made this late so that it takes no part in the pulse.
    auto& globals = makeWith<G>("GlobalVars");
    globals.resetFor(game::ResetMoment::LevelReload);
    EXPECT_EQ(G::openedCratesLvl, 0);
    EXPECT_EQ(G::openedChestsLvl, 0);
}

} // namespace
