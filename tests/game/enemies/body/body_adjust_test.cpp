// What adjusts an enemy's body to its surroundings, on the shipped goblin: the hero's push against a wall
// behind it, riding a carrier, the trolley's hidden parts, the light-zone tint and the steep slope.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/body/align_to_ground_2d.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/body/enemies_through_map.hpp"
#include "game/enemies/body/goblin_act_normal.hpp"
#include "game/enemies/body/hdr_color_controller.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/enemies/melee/melee_arena.hpp"

namespace {

using meleetest::MeleeArena;

// Each test places a goblin or a bare object in the arena and exercises one component on it,
// either by calling its contact, trigger or jump entry point directly or by letting frames run.
// The outcome is read from the component's public fields, the body's constraints and velocity, the
// object's place in the tree, or the log. Calling the entry points by hand fixes the exact
// contact, while effects applied in the frame update need a runFrames before they are checked.
// Looped cases destroy their objects and run a frame so the next case starts without them.
class BodyAdjust : public MeleeArena {
protected:
    // The hero's capsule touching the enemy at a world point, as the physics step reports it.
    static engine::Collision touch(engine::Object& hero, engine::Vec2 at) {
        engine::Collision c;
        c.other = hero.get<engine::CapsuleCollider>();
        c.otherObject = &hero;
        c.points[0] = at;
        c.pointCount = 1;
        return c;
    }
};

// held and touching are separate answers: a contact close to the goblin's middle, or on its open
// side, still counts as touching but must not hold it.
struct PushCase {
    const char* name;
    engine::Vec2 goblinAt;
    float contactDx; // contact point relative to the goblin
    bool held;
    bool touching;
};

TEST_F(BodyAdjust, HeroPushingAgainstAWallBehindHoldsTheEnemyUntilHeLetsGo) {
    // The goblin's own left is -x whichever way it faces; the left wall stands at x -10.
    const std::vector<PushCase> cases = {
        {"wall behind, pushed from the wall side", {-9.45f, 0.5f}, -0.3f, true, true},
        {"wall behind, contact too near the middle", {-9.45f, 0.5f}, -0.05f, false, true},
        {"wall behind, pushed from the open side", {-9.45f, 0.5f}, 0.3f, false, true},
        {"no wall behind", {-2, 0.5f}, -0.3f, false, true},
        {"in the air", {-2, 3.5f}, -0.3f, false, false},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& g = goblin(c.goblinAt);
        // The hero only lends his capsule to the contact built by touch, so he need not stand near
        // the goblin.
        engine::Object& h = hero(-30);
        g.get<game::GoblinsMelee>()->setEnabled(false);
        runFrames(1);
        // The frame just run may have moved the goblin, so it is put back on the row's exact spot.
        // In the first row the contact then lies at -9.45 - 0.3 = -9.75, between the goblin's
        // middle and the wall at -10.
        g.setPosition({c.goblinAt.x, c.goblinAt.y, 0});
        auto* still = g.get<game::EnemiesStandingStill>();
        // The rays are cast again after the move; otherwise their answers would belong to where
        // the goblin was during the last frame.
        g.get<game::RayCastsCheckers>()->CheckRays();
        still->collisionStay(touch(h, {c.goblinAt.x + c.contactDx, c.goblinAt.y}));
        EXPECT_EQ(still->standStill, c.held);
        EXPECT_EQ(still->playerIsTouching, c.touching);
        // The flags change inside collisionStay, but the body's constraints are only checked after
        // another frame has run.
        runFrames(1);
        EXPECT_EQ(g.get<engine::Body>()->constraints(),
                  c.held ? engine::BodyConstraints::FreezeXRotation : engine::BodyConstraints::FreezeRotation);
        still->collisionEnd(touch(h, {c.goblinAt.x, c.goblinAt.y}));
        EXPECT_FALSE(still->standStill);
        EXPECT_FALSE(still->playerIsTouching);
        // The first three rows use the same spot, so a goblin left over from one row would overlap
        // the next.
        world().destroy(&g);
        world().destroy(&h);
        runFrames(1);
    }
}

TEST_F(BodyAdjust, EnemyEnteringAMovingTileMapRidesItsCarrier) {
    engine::Object& carrier = make("Carrier");
    carrier.setPosition({-2, 0, 0});
    // The map hangs under the carrier, and the goblin is expected to become a child of the
    // carrier, not of the map it entered.
    engine::Object& map = make("TileMap", &carrier);
    map.setLayer(engine::Layers::index("MovingGround"));
    auto& mapCollider = map.add<engine::BoxCollider>();
    mapCollider.setSize({3, 0.2f});
    mapCollider.setTrigger(true);

    struct Case {
        const char* name;
        std::vector<std::string_view> mask;
        bool rides;
    };
    // The second mask contains the map's own layer and still gives no ride, so holding that layer
    // among others is not enough.
    for (const Case& c : std::vector<Case>{{"the tile-map layer", {"MovingGround"}, true},
                                           {"two layers", {"MovingGround", "Ground"}, false}}) {
        SCOPED_TRACE(c.name);
        engine::Object& g = goblin({-2, 0.5f});
        auto* through = g.get<game::EnemiesThroughMap>();
        ASSERT_NE(through, nullptr);
        // Emptied first so that no layer already set on the goblin mixes with the row's mask.
        through->TileMapsMasks = {};
        for (std::string_view layer : c.mask)
            through->TileMapsMasks.bits |= 1u << engine::Layers::index(layer);
        through->triggerBegin(mapCollider);
        EXPECT_EQ(g.parent() == &carrier, c.rides);
        EXPECT_EQ(through->currentParent.get() == &carrier, c.rides);
        if (c.rides) {
            // Measured before the carrier jumps from -2 to 1. A goblin left behind would be about
            // 3 units off, far outside the 0.1 that leaves room for its own movement.
            const float offset = g.position().x - carrier.position().x;
            carrier.setPosition({1, 0, 0});
            runFrames(2);
            EXPECT_NEAR(g.position().x - carrier.position().x, offset, 0.1f) << "carried along";
        }
        world().destroy(&g);
        runFrames(1);
    }
}

TEST_F(BodyAdjust, GoblinPartsHideOnTheFirstFrameWhenTheHeroIsAlreadyOnTheTrolley) {
    engine::Object& g = goblin({-2, 0.5f});
    engine::Object& part = *g.findChild("Light");
    auto& act = g.add<game::GoblinActNormal>();
    act.goblinParts = {&part};
    // The flag is static and outlives the test's objects, so it is set back to false further down,
    // which also serves as the hero leaving the trolley.
    game::GlobalVarsInGame::playerOnTrolley = true;
    runFrames(1);
    EXPECT_FALSE(part.activeInTree());
    EXPECT_TRUE(act.alreadychanged);
    game::GlobalVarsInGame::playerOnTrolley = false;
    runFrames(1);
    EXPECT_TRUE(part.activeInTree());
    part.setOwnActive(false); // something else hides it: one change per change of the ride
    runFrames(1);
    // The flag has not changed since the last frame, so the part must stay hidden; code that set
    // the parts every frame would switch it on again.
    EXPECT_FALSE(part.activeInTree());
}

TEST_F(BodyAdjust, LightZoneTintFadesInAndBackWithoutRestartingMidFade) {
    engine::Object& g = goblin({-2, 0.5f});
    engine::Object& zone = make("LightZone");
    zone.setTag("Lights");
    auto& zoneCollider = zone.add<engine::BoxCollider>();
    zoneCollider.setTrigger(true);
    runFrames(1);
    auto* tint = g.get<game::HDRColorController>();
    ASSERT_TRUE(tint->targetMaterial);
    const engine::Color before = tint->targetMaterial->getColor("_Color");

    engine::LogCapture log;
    tint->triggerBegin(zoneCollider);
    EXPECT_TRUE(log.contains("fade out"));
    runSeconds(1);
    const float elapsed = tint->elapsedTime;
    tint->triggerBegin(zoneCollider); // a second zone while fading: no restart
    EXPECT_FLOAT_EQ(tint->elapsedTime, elapsed);
    const engine::Color mid = tint->targetMaterial->getColor("_Color");
    EXPECT_GT(mid.r, before.r);

    tint->triggerEnd(zoneCollider); // leaving mid-fade: from the full tint back to the colour it began with
    EXPECT_TRUE(log.contains("fade in"));
    runFrames(1);
    // One frame after leaving, red is already above its mid-fade value, which shows that the way
    // back starts from the full tint and not from the current colour.
    EXPECT_GT(tint->targetMaterial->getColor("_Color").r, mid.r);
    runSeconds(2.1);
    const engine::Color after = tint->targetMaterial->getColor("_Color");
    // The faded-back colour is compared with the gamma form of the starting one. Channels at 0 or
    // 1 are the same in both, but those in between come out higher than in before.
    const engine::Color startGamma = engine::mathf::linearToGamma(before);
    EXPECT_NEAR(after.r, startGamma.r, 1e-3f);
    EXPECT_NEAR(after.g, startGamma.g, 1e-3f);
    EXPECT_FALSE(tint->isFadingIn);
}

TEST_F(BodyAdjust, SteepSlopesTurnTheEnemyAndTheAirFreesIt) {
    struct Case {
        const char* name;
        float slopeDeg;
        bool turns;
    };
    for (const Case& c : std::vector<Case>{{"45 degrees", 45, false}, {"70 degrees", 70, true}}) {
        SCOPED_TRACE(c.name);
        // The ramp is 4 wide, so its surface at x 40 is at half the rise. At 45 degrees the rise
        // is 4 and the enemy starts at 2.3; at 70 degrees it is about 10.99 and the enemy starts
        // near 5.8.
        const float rise = 4 * std::tan(c.slopeDeg * 3.14159265f / 180);
        engine::Object& ramp = make("Ramp");
        ramp.setLayer(engine::Layers::index("Ground"));
        ramp.add<engine::PolygonCollider>().setPoints({{38, 0}, {42, 0}, {42, rise}});
        engine::Object& e = make("Enemy");
        e.setPosition({40, rise / 2 + 0.3f, 0});
        auto& body = e.add<engine::Body>();
        // Without gravity the enemy stays just above the slope instead of falling onto it and
        // being turned by the contact.
        body.setGravityScale(0);
        auto& align = e.add<game::AlignToGround2D>();
        align.groundLayer = engine::Layers::mask({"Ground"});
        runFrames(1);
        // An angle just under 360 is as good as upright, so both ends of the circle count as not
        // turned: 0.5 and 359.5 fail the test, 70 and 290 pass.
        EXPECT_EQ(std::abs(e.eulerZ()) > 1 && std::abs(e.eulerZ()) < 359, c.turns) << e.eulerZ();
        EXPECT_EQ(body.constraints() == engine::BodyConstraints::FreezeRotation, c.turns);
        world().destroy(&e);
        world().destroy(&ramp);
        runFrames(1);
    }
    engine::Object& e = make("Flyer");
    e.setPosition({40, 20, 0});
    auto& body = e.add<engine::Body>();
    // Starting fully frozen makes the final None prove that the component released the body.
    body.setConstraints(engine::BodyConstraints::FreezeAll);
    e.add<game::AlignToGround2D>().groundLayer = engine::Layers::mask({"Ground"});
    engine::LogCapture log;
    runFrames(3);
    int lines = 0;
    for (const engine::LogLine& l : log.lines())
        lines += l.text == "No ground detected";
    // One line for each of the three frames: the message is repeated while there is no ground, not
    // logged once.
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(body.constraints(), engine::BodyConstraints::None);
}

TEST_F(BodyAdjust, WallJumpPushesTowardTheWallUntilTheTopAndIsNotRepeatedMidJump) {
    engine::Object& g = goblin({-2, 0.5f});
    g.get<game::GoblinsMelee>()->setEnabled(false);
    // Gives the goblin time to settle on the ground before it jumps.
    runFrames(10);
    auto* jump = g.get<game::EnemieJump>();
    auto* body = g.get<engine::Body>();
    jump->AddJump(true);
    const float vy = body->velocity().y;
    EXPECT_GT(vy, 1);
    jump->AddJump(true);
    EXPECT_FLOAT_EQ(body->velocity().y, vy) << "no second impulse while rising";
    runFrames(3);
    EXPECT_GT(body->velocity().x, 0) << "pushed toward the facing";
    runSeconds(1.5);
    EXPECT_FALSE(jump->isJumping);
}

TEST_F(BodyAdjust, GoblinLeftByADeadRiderIsThrownForwardAlongItsFacing) {
    for (float facing : {1.f, -1.f}) {
        engine::Object& g = goblin({-2, 0.5f}, facing);
        g.get<game::EnemieJump>()->InstanciatedGoblinByBoarDeath();
        runFrames(1);
        const engine::Vec2 v = g.get<engine::Body>()->velocity();
        EXPECT_GT(v.y, 0);
        // Multiplying by the facing turns both directions into one check: a velocity of -2 with
        // facing -1 gives 2, while a throw backwards gives a negative product.
        EXPECT_GT(v.x * facing, 0);
        world().destroy(&g);
        runFrames(1);
    }
}

} // namespace
