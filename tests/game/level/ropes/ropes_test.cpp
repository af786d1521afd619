// Ropes built from the shipped part template and the hero on them: the parts' order, names, tags and
// joints; the reachable top of a rope; the launch off a rope by the swing's speed; and a part cut away
// under the hero's hands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/hinge.hpp"
#include "game/level/ropes/rope.hpp"
#include "game/level/ropes/rope_segment.hpp"
#include "game/level/ropes/weight.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

// A loaded level with the hero settled, plus a builder for ropes. rope() returns before any part
// exists, so a test must run frames before it asks for children, and can still change the rope's
// fields until then.
struct RopeWorld : herokit::HeroWorld {
    RopeWorld() {
        load("Map01");
        settle();
    }
    // A rope hanging at x, with its static hook, built at the next frame.
    game::Rope& rope(float x, int links, bool red = false, bool chain = false) {
        engine::Object& hook = world().createObject("Hook");
        hook.setPosition({x, 6, 0});
        // The static hook carries the whole rope; a dynamic one would fall along with it.
        hook.add<engine::Body>().setType(engine::BodyType::Static);
        engine::Object& o = world().createObject("Rope");
        o.setPosition({x, 6, 0});
        auto& r = o.add<game::Rope>();
        r.hook = hook.get<engine::Body>();
        r.linkPrefab = engine::TemplateRef(std::string("Level/RopeLink"));
        r.links = links;
        r.red = red;
        r.chain = chain;
        return r;
    }
};

TEST(Ropes, PartsHangInChildOrderFromTheHookDownWithTheirTagsAndJoints) {
    struct Case {
        int links;
        bool red, chain;
        const char* tag;
    };
    // The third case sets both flags: chain wins over red, giving LinkChain. The last has no
    // parts, so only the child count is checked and its tag is never read.
    const std::vector<Case> cases = {
        {3, false, false, "Link"}, {2, true, false, "LinkRed"}, {1, true, true, "LinkChain"}, {0, false, false, ""}};
    for (const Case& c : cases) {
        RopeWorld w;
        game::Rope& r = w.rope(0, c.links, c.red, c.chain);
        w.frames(30);
        engine::Object& rope = r.object();
        ASSERT_EQ(rope.numChildren(), c.links);
        for (int i = 0; i < c.links; ++i) {
            engine::Object& link = *rope.child(i);
            EXPECT_EQ(link.name(), "link_" + std::to_string(i));
            EXPECT_TRUE(link.hasTag(c.tag)) << c.tag;
            auto* hinge = link.get<engine::Hinge>();
            ASSERT_NE(hinge, nullptr);
            EXPECT_TRUE(hinge->connected());
            // The first part is joined to the hook's object and each later one to the child before
            // it, so child order is also the order down the rope.
            engine::Object* above = i == 0 ? &r.hook->object() : rope.child(i - 1);
            EXPECT_EQ(hinge->partnerObject(), above);
            // Each part hangs one part's height (0.5) below the one above.
            EXPECT_NEAR(link.position().y, 6 - 0.5f * static_cast<float>(i), 0.05f) << i;
        }
    }
}

TEST(Ropes, TheWeightHangsFromTheLastPartOnlyWhenThereIsOne) {
    for (int links : {1, 0}) {
        RopeWorld w;
        game::Rope& r = w.rope(0, links);
        engine::Object& weight = w.world().createObject("Weight");
        weight.setPosition({0, 6 - 0.6f, 0});
        weight.add<engine::Body>();
        // The weight is handed over before the first frame, while the rope is still unbuilt, so
        // that the build can join it to the last part.
        r.hooked = weight.add<game::Weight>();
        w.frames(50);
        engine::Hinge* joint = weight.get<engine::Hinge>();
        // The weight has no hinge of its own at creation. With no part to hang from it must not
        // get one, and it drops from 5.4 to below 5.
        if (links == 0) {
            EXPECT_EQ(joint, nullptr);
            EXPECT_LT(weight.position().y, 5) << "an unconnected weight falls";
        } else {
            ASSERT_NE(joint, nullptr);
            EXPECT_EQ(joint->partnerObject(), r.object().child(0));
            EXPECT_NEAR(weight.position().y, 6 - 0.6f, 0.05f);
        }
    }
}

// From link_4, two slides up reach link_2 and the other three change nothing; three slides down
// then reach link_5 and the last two change nothing. No frame runs in between, so each slide takes
// effect at once.
TEST(Ropes, ClimbingUpStopsAtTheThirdPartAndDownAtTheLast) {
    RopeWorld w;
    game::Rope& r = w.rope(0, 6);
    w.frames(2);
    engine::Object& rope = r.object();
    w.pc().Attach(*rope.child(4)->get<engine::Body>());
    for (int i = 0; i < 5; ++i)
        w.pc().Slide(+1);
    EXPECT_EQ(w.pc().currentRopeLink->object().name(), "link_2");
    for (int i = 0; i < 5; ++i)
        w.pc().Slide(-1);
    EXPECT_EQ(w.pc().currentRopeLink->object().name(), "link_5");
    // The hero's joint must move along with currentRopeLink, or he would go on hanging from the
    // part he left.
    EXPECT_EQ(w.pc().hj->partner().get(), w.pc().currentRopeLink.get());
}

// The table fits twenty times the swing speed, held within limits. Sideways, 2 gives 40 and 6
// would give 120 but stops at 100, with the sign kept. Upwards the size of the vertical speed
// counts: -0.4 gives 8, 0.1 would give 2 but is raised to 5, and 3 stops at 10.
TEST(Ropes, TheLaunchOffARopeGrowsWithTheSwingWithinItsLimits) {
    struct Case {
        engine::Vec2 velocity;
        engine::Vec2 impulse;
    };
    const std::vector<Case> cases = {{{0, 0.1f}, {0, 5}},
                                     {{2, 0.4f}, {40, 8}},
                                     {{-1, -0.4f}, {-20, 8}},
                                     {{6, 3}, {100, 10}},
                                     {{-7, -4}, {-100, 10}}};
    for (const Case& c : cases) {
        RopeWorld w;
        game::PlayersController& pc = w.pc();
        w.body().setGravityScale(0);
        w.body().setVelocity(c.velocity);
        // This selects the swing-based launch; a red rope uses a fixed one instead.
        pc.redRope = false;
        pc.JumpActionFromRope();
        const engine::Vec2 v = w.body().velocity();
        EXPECT_NEAR(v.x - c.velocity.x, c.impulse.x, 1e-3f);
        EXPECT_NEAR(v.y - c.velocity.y, c.impulse.y, 1e-3f);
        EXPECT_TRUE(pc.alreadyJumpingFromRope);
    }
}

TEST(Ropes, APartCutAwayUnderTheHeroLetsHimDrop) {
    RopeWorld w;
    game::Rope& r = w.rope(0, 4);
    w.frames(2);
    engine::Object& held = *r.object().child(3);
    w.pc().Attach(*held.get<engine::Body>());
    w.frames(5);
    ASSERT_TRUE(w.pc().isAttached);
    // The part goes without any call to Detach, so the controller has to notice the loss itself
    // and switch off its joint within three frames.
    w.world().destroy(&held);
    w.frames(3);
    EXPECT_FALSE(w.pc().isAttached);
    EXPECT_FALSE(w.pc().hj->enabled());
    EXPECT_EQ(r.object().numChildren(), 3);
}

TEST(Ropes, OnARedRopeTheHeroSlidesDownByHimselfAndJumpsOffToTheRight) {
    RopeWorld w;
    game::Rope& r = w.rope(0, 6, true);
    w.frames(2);
    w.pc().Attach(*r.object().child(2)->get<engine::Body>());
    EXPECT_TRUE(w.pc().redRope);
    // No Slide is called here: the red rope alone must carry him three parts down in half a
    // second.
    w.seconds(0.5);
    EXPECT_EQ(w.pc().currentRopeLink->object().name(), "link_5");
    // He is moving left when he jumps, and the launch is added to that speed: -3 + 15 = 12, still
    // to the right.
    w.body().setVelocity({-3, 0});
    w.pc().JumpActionFromRope();
    EXPECT_NEAR(w.vel().x, -3 + 15, 1e-3f) << "to the right whatever the facing";
    EXPECT_NEAR(w.vel().y, 11.5f, 1e-3f);
}

TEST(Ropes, TheRopeLetGoOfIsFreeAgainAfterThreeTenths) {
    RopeWorld w;
    game::Rope& r = w.rope(0, 4);
    w.frames(2);
    w.pc().Attach(*r.object().child(3)->get<engine::Body>());
    // Holding a rope moves the hero's first child to the Rope layer. The last check of the test
    // expects it back on Player.
    engine::Object& first = *w.hero().child(0);
    EXPECT_EQ(first.layer(), engine::Layers::index("Rope"));
    w.frames(3);
    w.pc().Detach(false);
    EXPECT_FALSE(w.pc().hj->enabled());
    EXPECT_FALSE(w.pc().alreadyJumpingFromRope) << "no launch without the jump";
    // Falling through the rope he still touches its parts, and takes none of them for 0.3 s.
    w.frames(12);
    EXPECT_FALSE(w.pc().isAttached);
    // While the pause lasts, attachedTo still names the whole rope, not the part he held.
    EXPECT_EQ(w.pc().attachedTo.get(), &r.object());
    // He is moved clear of the rope before the pause ends, so he can't grab it again. The ten
    // frames bring the total to 22, about 0.37 s at 60 frames a second, past the 0.3 s.
    w.hero().setPosition({3, 3, 0});
    w.frames(10);
    EXPECT_FALSE(w.pc().attachedTo);
    EXPECT_EQ(first.layer(), engine::Layers::index("Player"));
}

} // namespace
