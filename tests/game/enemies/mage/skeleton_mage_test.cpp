// The mage's tree on the shipped mage template: what it does with the hero at each distance, the
// reappearance point, the whole vanish-and-return cycle, the choice of spell, the beam's flight and
// blast, and the direct spell's warm-up and short-lived hurt.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/mage/check_teleport_and_player_distance.hpp"
#include "game/enemies/mage/task_attack_with_spell.hpp"
#include "game/enemies/projectiles/direct_spell_hurt_behave.hpp"
#include "game/enemies/projectiles/electricity_ball_pre_attack.hpp"
#include "game/enemies/projectiles/magic_beam.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/enemies/mage/mage_arena.hpp"

namespace {

using magetest::MageArena;

// Goes by the state the animator has entered, not by a trigger, so a cast counts only once the
// attack animation is running.
bool casting(engine::Object& m) {
    const std::string& s = m.get<engine::StateAnimator>()->stateName();
    return s == "Attack1" || s == "Attack2";
}

// Counts by each light's own enabled switch, so a lamp that is still attached but switched off
// adds nothing. The vanishing test leans on this to tell two burning lights from none.
int lightsOn(engine::Object& m) {
    int on = 0;
    for (engine::Light* l : m.findAllInChildren<engine::Light>(true))
        on += l->enabled() ? 1 : 0;
    return on;
}

class MageTree : public MageArena {};

// Two and a half seconds of the tree, by what the mage did in it.
TEST_F(MageTree, WhatTheMageDoesByTheHerosDistance) {
    // One placing of the hero and what must follow. heroDx is added to the mage's x of -2, so 0.7
    // puts him at -1.3 and 6 puts him at 4. vanishes and casts ask whether the thing happened in
    // at least one frame, not when or in what order.
    struct Row {
        const char* name;
        float facing;
        float heroDx;
        bool dead;
        bool vanishes, casts;
        int moves; // 1 walks its ledge, 0 stands, -1 either
    };
    const std::vector<Row> rows = {
        {"in spell range ahead", 1, 0.7f, false, true, true, -1},
        {"in spell range behind: turns first", -1, 0.7f, false, true, true, -1},
        {"inside teleport range, outside spell range", 1, 1.2f, false, true, false, -1},
        {"seen beyond teleport range", 1, 2.5f, false, false, false, -1},
        {"out of sight", 1, 6, false, false, false, 1},
        {"dead", 1, 0.7f, true, false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Object& m = mage({-2, 0.5f}, r.facing);
        hero(-2 + r.heroDx);
        // Set before the loop's first frame, so that no sampled frame belongs to a living mage.
        if (r.dead) m.get<game::EnemiesDamage>()->dead = true;
        bool vanished = false, cast = false;
        float most = 0;
        // 150 single frames, with a look after each one, because vanishing and casting are passing
        // states that one look at the end could miss.
        for (int i = 0; i < 150; ++i) {
            runFrames(1);
            vanished = vanished || ai(m).IsTeleporting();
            cast = cast || casting(m);
            // The greatest distance from the start at -2, so a mage that walks out and back still
            // counts as moved. Teleporting frames are left out, and the rows that vanish have
            // moves at -1, because after a return the distance is a jump and not a walk.
            if (!ai(m).IsTeleporting()) most = std::max(most, std::abs(m.position().x + 2));
        }
        EXPECT_EQ(vanished, r.vanishes);
        EXPECT_EQ(cast, r.casts);
        if (r.moves >= 0) {
            // Compares two truths: having gone more than 0.2 must equal moves being 1. A row with
            // 0 therefore fails on a walk, and a row with 1 fails on a mage that stood.
            EXPECT_EQ(most > 0.2f, r.moves == 1) << "moved " << most;
        }
        // In both casting rows the hero is 0.7 to the right, so a positive x scale is the side he
        // is on. For the row that starts at facing -1 this is the proof of the turn.
        if (r.casts) {
            EXPECT_GT(m.localScale().x, 0) << "faces the hero";
        }
        clearCase();
    }
}

TEST_F(MageTree, ReappearsAnywhereButAtThePointNearestTheHero) {
    // drawn is the exact set of x values that the repeated draws must give, so a row fails both
    // when a barred point turns up and when an allowed one never does.
    struct Row {
        const char* name;
        std::vector<float> points;
        float heroX;
        std::set<float> drawn; // empty: no point to go to
    };
    // With the hero at 0.5 the distances are 6.5, 0.5 and 5.5, so the point at 0 is barred. At -8
    // they are 2, 8 and 14, which bars -6. Both points at 2 lie 0.1 from 1.9 and both drop out,
    // leaving 5. In the tie both are 1 away and -1, listed first, counts as the nearest.
    const std::vector<Row> rows = {
        {"hero in the middle", {-6, 0, 6}, 0.5f, {-6, 6}},
        {"hero beyond the left point", {-6, 0, 6}, -8, {0, 6}},
        {"a twin of the nearest is no way out", {2, 2, 5}, 1.9f, {5}},
        {"a tie goes to the first", {-1, 1}, 0, {1}},
        {"all at one place", {3, 3}, 0, {}},
        {"no points", {}, 0, {}},
    };
    engine::Object& m = mage({0, 0.5f});
    engine::Object& h = hero(0);
    runFrames(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<engine::Ref<engine::Object>> placed;
        for (float x : r.points)
            placed.emplace_back(point(x));
        ai(m).teleportPoints = placed;
        h.setPosition({r.heroX, 0.4f, 0});
        // Set by hand because SetTeleportPoint is called directly here, without an Evaluate before
        // it that could have sighted the hero.
        ai(m).lastPlayerPosition = &h;
        // A new node for each row, so that no point drawn for the row before can be carried over.
        game::CheckTeleportAndPlayerDistance node(m);
        std::set<float> drawn;
        // A false return means there is no point to go to and leaves drawn empty, as the last two
        // rows expect. Otherwise no row allows more than two points, and sixty draws give each
        // ample chance to come up.
        for (int i = 0; i < 60; ++i) {
            if (!node.SetTeleportPoint()) break;
            drawn.insert(node._teleportPoint.x);
        }
        EXPECT_EQ(drawn, r.drawn);
        // The points live in the world and not in the vector, so they are destroyed by hand;
        // otherwise they would stay behind when placed goes out of scope.
        for (auto& p : placed)
            world().destroy(p.get());
    }
}

TEST_F(MageTree, VanishesAndComesBackAtAnotherPointSecondsLater) {
    engine::Object& m = mage({-1.2f, 0.5f});
    engine::Object& h = hero(0);
    auto* body = m.get<engine::Body>();
    int frame = 0;
    // The cap of 60 frames ends the wait if the mage never vanishes. The assertion after it then
    // stops the test, since everything below describes a mage that is gone.
    while (!ai(m).IsTeleporting() && frame < 60) {
        runFrames(1);
        ++frame;
    }
    ASSERT_TRUE(ai(m).IsTeleporting()) << "a hero 1.2 away is too close";
    // While it is away the mage is off its usual layer and its body is frozen altogether. Both
    // changes have to be undone on the return, which the checks for Enemies and FreezeRotation
    // below cover.
    EXPECT_EQ(m.layer(), engine::Layers::index("Remains"));
    EXPECT_EQ(body->constraints(), engine::BodyConstraints::FreezeAll);
    EXPECT_TRUE(m.get<engine::StateAnimator>()->getBoolParam("Disappear"));
    EXPECT_EQ(lightsOn(m), 2) << "the lights stay on while it fades";
    runSeconds(1.05);
    EXPECT_EQ(lightsOn(m), 0);

    // Starts at the 1.05 seconds already run since the vanishing was seen, and is exact only to a
    // step of 0.05. The loop's limit of 7 lies above the 6.1 allowed, so a mage that never returns
    // ends the loop and fails.
    double away = 1.05;
    while (ai(m).IsTeleporting() && away < 7) {
        runSeconds(0.05);
        away += 0.05;
    }
    EXPECT_FALSE(ai(m).IsTeleporting());
    EXPECT_GE(away, 2.0);
    EXPECT_LE(away, 6.1);
    EXPECT_EQ(m.layer(), engine::Layers::index("Enemies"));
    EXPECT_EQ(body->constraints(), engine::BodyConstraints::FreezeRotation);
    EXPECT_TRUE(m.get<engine::StateAnimator>()->getBoolParam("Appear"));
    EXPECT_EQ(lightsOn(m), 2);
    EXPECT_GT(std::abs(m.position().x - h.position().x), 5) << "at -6 or 6, never at the point by the hero";
}

TEST_F(MageTree, WithoutAPointToGoToItStaysAndSaysSoOnce) {
    // Opened before the mage exists, so that a message from its very first frame is caught too.
    engine::LogCapture log;
    engine::Object& m = mage({-1, 0.5f});
    // Two points at one place are equally near the hero, so both are barred. The list is not
    // empty, yet nothing is left to choose from.
    std::vector<engine::Ref<engine::Object>> same = {point(4), point(4)};
    ai(m).teleportPoints = same;
    hero(0);
    bool vanished = false;
    // The hero is 1 away, nearer than the 1.2 that makes a mage vanish in the test above, so only
    // the points can be holding it back. Ninety frames give the tree many chances to repeat its
    // message.
    for (int i = 0; i < 90; ++i) {
        runFrames(1);
        vanished = vanished || ai(m).IsTeleporting();
    }
    EXPECT_FALSE(vanished);
    // Lines are counted rather than merely looked for, because a message repeated in each frame
    // would also be found.
    int said = 0;
    for (const engine::LogLine& l : log.lines())
        said += l.text.find("no teleport point apart") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

TEST_F(MageTree, SeesSoundRepeatsAfterFiveSecondsOfUnbrokenSight) {
    // Too far to vanish: the teleport node's sighting alone plays the sound.
    engine::Object& m = mage({-2.5f, 0.5f});
    // A beam in preparation keeps the mage from patrolling out of sight.
    ai(m).isAttacking = true;
    hero(0);
    auto& audio = app.module<engine::Audio>();
    // The three looks fall at 0.5, 4.5 and 6 seconds. The first sound has played by the first
    // look, 4.5 is still short of the five seconds, and by 6 they have passed and the second sound
    // is due.
    runSeconds(0.5);
    EXPECT_EQ(audio.startedCount("mageSees"), 1);
    runSeconds(4);
    EXPECT_EQ(audio.startedCount("mageSees"), 1);
    runSeconds(1.5);
    EXPECT_EQ(audio.startedCount("mageSees"), 2);
}

// The cast node on its own: the host's tree is off so that only the node decides.
class MageCast : public MageArena {
protected:
    // Puts the hero heroDx units in front whichever way the mage looks: facing -1 with 0.9 gives x
    // -0.9. With the tree off, the caller has to evaluate its node itself, and lastPlayerPosition
    // is filled in by hand because no sighting will do it.
    engine::Object& castingMage(float facing, float heroDx) {
        engine::Object& m = mage({0, 0.5f}, facing);
        ai(m).setEnabled(false);
        engine::Object& h = hero(facing * heroDx);
        runFrames(1);
        ai(m).lastPlayerPosition = &h;
        return m;
    }
};

TEST_F(MageCast, SpellChoiceByRollWallAndTemplates) {
    struct Row {
        const char* name;
        float roll;
        bool lowWall, noDirect, noBeam;
        const char* trigger; // the state it enters, "" for none
        bool warmUp;
    };
    const std::vector<Row> rows = {
        {"low roll: direct", 0.2f, false, false, false, "Attack1", true},
        {"high roll: beam", 0.9f, false, false, false, "Attack2", false},
        {"behind a low wall: always direct", 0.9f, true, false, false, "Attack1", true},
        {"no direct spells: beam", 0.2f, false, true, false, "Attack2", false},
        {"no beam and a high roll: nothing", 0.9f, false, false, true, "", false},
        {"behind a wall with no direct spells: the trigger alone", 0.9f, true, true, false, "Attack1", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Object& m = castingMage(1, 0.9f);
        // The wall stands at 0.45, halfway between the mage at 0 and the hero at 0.9, and reaches
        // from y 0 to 0.6. The roll of 0.9 would pick the beam without it, so Attack1 shows that
        // the wall outweighs the roll.
        if (r.lowWall) ground("LowWall", {0.45f, 0.3f}, {0.1f, 0.6f});
        if (r.noDirect) ai(m).directSpells.clear();
        if (r.noBeam) ai(m).throwSpell = {};
        // Built after the row's changes to the spells, so the node cannot have picked up the
        // earlier ones.
        game::TaskAttackWithSpell node(m);
        engine::Random::global().scriptReals({r.roll});
        // SUCCESS is expected of the row that casts nothing as well: the result says that the node
        // used its turn, not that a spell was sent.
        EXPECT_EQ(node.Evaluate(), game::BehaviorTree::NodeState::SUCCESS);
        engine::Random::global().clearScript();
        EXPECT_FLOAT_EQ(node._currentCooldown, 2) << "the cool-down starts whatever was cast";
        // animState reports the state entered, not the trigger just set, so a frame has to pass
        // before it is read.
        runFrames(1);
        EXPECT_EQ(animState(m), std::string(r.trigger).empty() ? std::string("Idle") : r.trigger);
        EXPECT_EQ(count("MageDirectSpell(Clone)"), r.warmUp ? 1 : 0);
        // The beam is thrown later in the animation, so the mage is still busy with it here. The
        // direct spell already has its warm-up in the world and does not hold the flag.
        EXPECT_EQ(ai(m).isAttacking, std::string(r.trigger) == "Attack2");
        EXPECT_EQ(node.Evaluate(), game::BehaviorTree::NodeState::FAILURE) << "cooling down";
        clearCase();
    }
}

TEST_F(MageCast, BeamLeavesAtSevenTenthsOfTheThrowFromTheFacingSideAndAimsAtTheChest) {
    for (float facing : {1.f, -1.f}) {
        SCOPED_TRACE(facing);
        engine::Object& m = castingMage(facing, 0.9f);
        game::TaskAttackWithSpell node(m);
        engine::Random::global().scriptReals({0.9f});
        node.Evaluate();
        engine::Random::global().clearScript();
        engine::Object* beam = nullptr;
        float thrownAt = -1;
        // The throw comes from a later Evaluate, once the animation is far enough on, so the node
        // has to be evaluated after each frame. Stopping at the first frame with a beam makes
        // thrownAt the animation's time at the launch.
        for (int i = 0; i < 60 && !beam; ++i) {
            runFrames(1);
            node.Evaluate();
            beam = world().findByName("MagicBeam(Clone)");
            if (beam) thrownAt = m.get<engine::StateAnimator>()->normalisedTime();
        }
        ASSERT_NE(beam, nullptr);
        EXPECT_GE(thrownAt, 0.7f);
        EXPECT_FALSE(ai(m).isAttacking);
        const engine::Vec3 from = m.position();
        // The aim is taken from the mage's own position, not from the beam's start half a unit
        // ahead and 0.3 lower. With the mage at (0, 0.5) and the hero at (0.9, 0.4) the chest is
        // at y 1.0, the aim is (0.9, 0.5) and its direction about (0.87, 0.49).
        const engine::Vec3 chest = ai(m).lastPlayerPosition->position() + engine::Vec3{0, 0.6f, 0};
        EXPECT_NEAR(beam->position().x, from.x + 0.5f * facing, 1e-4);
        EXPECT_NEAR(beam->position().y, from.y - 0.3f, 1e-4);
        const engine::Vec2 v = beam->get<engine::Body>()->velocity();
        EXPECT_NEAR(v.length(), 15, 1e-3);
        const engine::Vec2 aim = (chest - from).xy();
        EXPECT_NEAR(v.x / v.length(), aim.x / aim.length(), 1e-3);
        EXPECT_NEAR(v.y / v.length(), aim.y / aim.length(), 1e-3);
        runFrames(1);
        // The beam may have burst within this frame, so its angle is checked only if it is still
        // flying.
        if (engine::Object* flying = world().findByName("MagicBeam(Clone)")) {
            EXPECT_NEAR(flying->eulerZ(), std::atan2(v.y, v.x) * 180 / 3.14159265f, 0.5f) << "points along its flight";
        }

        // It passes the mage and bursts on the hero.
        for (int i = 0; i < 30 && count("BeamExplosion(Clone)") == 0; ++i)
            runFrames(1);
        // The explosion takes the beam's place: exactly one of it, and no beam left over.
        EXPECT_EQ(count("BeamExplosion(Clone)"), 1);
        EXPECT_EQ(count("MagicBeam(Clone)"), 0);
        clearCase();
    }
}

TEST_F(MageCast, ABeamWithoutABodyIsReportedAndTheMageIsFreeAgain) {
    engine::LogCapture log;
    engine::Object& m = castingMage(1, 0.9f);
    // A beam that can be made but has no body to take a velocity, so the throw fails after the
    // object already exists.
    ai(m).throwSpell = gamekit::templateFrom(R"({"name": "Bodiless", "components": [{"type": "MagicBeam"}]})");
    game::TaskAttackWithSpell node(m);
    engine::Random::global().scriptReals({0.9f});
    node.Evaluate();
    engine::Random::global().clearScript();
    // The failed throw must still clear isAttacking. The frame cap only keeps a mage that stays
    // busy from holding up the test.
    for (int i = 0; i < 60 && ai(m).isAttacking; ++i) {
        runFrames(1);
        node.Evaluate();
    }
    EXPECT_FALSE(ai(m).isAttacking);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "has no physics body"));
    ASSERT_NE(world().findByName("Bodiless(Clone)"), nullptr);
    EXPECT_NEAR(world().findByName("Bodiless(Clone)")->position().x, 0.5f, 1e-4) << "stays where it was made";
}

TEST_F(MageCast, DirectSpellLeavesAHurtThatLastsOneSecondAndSparesTheMage) {
    struct Row {
        float roll;
        const char* leaves;
    };
    // These rolls go to a second draw, made when the warm-up ends, where 80 and 20 lead to
    // different spells. The 0.2 scripted first only makes the node choose the direct spell.
    for (const Row& r : std::vector<Row>{{80, "MageSouls"}, {20, "MageElectrified"}}) {
        SCOPED_TRACE(r.leaves);
        engine::Object& m = castingMage(1, 0.9f);
        game::TaskAttackWithSpell node(m);
        engine::Random::global().scriptReals({0.2f});
        node.Evaluate();
        engine::Random::global().clearScript();
        engine::Object* warmUp = world().findByName("MageDirectSpell(Clone)");
        ASSERT_NE(warmUp, nullptr);
        EXPECT_NEAR(warmUp->position().x, 0.9f, 1e-4) << "where the hero stands";
        EXPECT_EQ(warmUp->get<game::ElectricityBallPreAttack>()->mageToAvoid.get(), &m);

        // Left in place for the whole wait, because the draw happens at whichever frame the
        // warm-up ends.
        engine::Random::global().scriptReals({r.roll});
        engine::Object* left = nullptr;
        for (int i = 0; i < 60 && !left; ++i) {
            runFrames(1);
            left = world().findByName(std::string(r.leaves) + "(Clone)");
        }
        engine::Random::global().clearScript();
        ASSERT_NE(left, nullptr) << "once the warm-up's glow ends";
        auto* hurt = left->get<game::DirectSpellHurtBehave>();
        ASSERT_TRUE(hurt->collider2D);
        // Goes through the colliders of the mage and its children, since a single pair left out
        // would let the spell touch its own caster.
        for (engine::Collider* c : m.findAllInChildren<engine::Collider>(true))
            EXPECT_TRUE(engine::physics().pairIgnored(*hurt->collider2D, *c));
        // Just past the one second. The collider is read again afterwards, so the test needs the
        // spell's object to outlive its harmful time.
        runSeconds(1.1);
        EXPECT_FALSE(hurt->collider2D->enabled()) << "harmless after its first second";
        EXPECT_FALSE(m.get<game::EnemiesDamage>()->dead);
        clearCase();
    }
}

} // namespace
