// Kill zones and blasts through real contacts and queries: what the death line removes and spares,
// what lava burns, how a blast pushes, when a mine goes off, and how a tentacle trails.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/level/hazards/burn_lava_detector.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "game/level/hazards/explosionkiller.hpp"
#include "game/level/hazards/ignore_death_line.hpp"
#include "game/level/hazards/mine.hpp"
#include "game/level/hazards/tentacle.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Matches a whole line and not a part of one, so a longer message that merely contains the text
// does not count.
bool logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

// Effects are recognised by the light they carry; nothing else in these scenes has one.
constexpr const char* kEffect = R"({ "name": "Effect", "components": [ { "type": "Light" } ] })";

class KillZoneTest : public gamekit::GameTest {
protected:
    // Adds a collider but no body, which suits things that stand still, such as the lines and the
    // lava.
    engine::Object& box(const std::string& name, engine::Vec3 at, engine::Vec2 size, bool trigger = false) {
        engine::Object& o = make(name);
        o.setPosition(at);
        auto& c = o.add<engine::BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }

    // A loose body of its own: dynamic and falling, or kinematic and still.
    engine::Object& thing(const std::string& name, const std::string& tag, engine::Vec3 at, bool falls = true) {
        // The box is 0.4 wide, so it reaches 0.2 from the position on each side; the distances in
        // the tests below build on that.
        engine::Object& o = make(name);
        o.setTag(tag);
        o.setPosition(at);
        auto& b = o.add<engine::Body>();
        if (!falls) b.setType(engine::BodyType::Kinematic);
        o.add<engine::BoxCollider>().setSize({0.4f, 0.4f});
        return o;
    }

    // The map's death line: a harmful strip with its marker.
    engine::Object& deathLine(float y = 0, bool trigger = false) {
        // The strip is half a unit thick, so with y = 0 its upper face lies at 0.25. The trigger
        // flag decides whether things land on it or pass through while touching it.
        engine::Object& o = box("DeathLine", {0, y, 0}, {20, 0.5f}, trigger);
        o.setTag("Hurt");
        o.add<game::HurtPlayer>();
        o.add<game::DeathLineScript>();
        return o;
    }

    // Counts the lights of the whole world, so effects left from an earlier case are included; a
    // loop has to compare against a count taken beforehand.
    int effects() { return world().countAll<engine::Light>(); }
};

// --- Death line ------------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    const char* tag;
    // Both kinds of line are tried because a solid line meets things as a collision and a trigger
    // line as an overlap, and the hero and the platforms must be spared either way.
    bool triggerLine;
    bool removed;
};

TEST_F(KillZoneTest, DeathLineRemovesWhatFallsOntoItButTheHeroAndFallingPlatforms) {
    const std::vector<LineCase> cases = {
        {"hero on a solid line", "PlayerOne", false, false},
        {"hero on a trigger line", "PlayerOne", true, false},
        {"falling platform", "PlatformFall", false, false},
        {"falling platform, trigger", "PlatformFall", true, false},
        {"enemy", "Enemy", false, true},
        {"crate", "Crate", false, true},
        {"loose rock, trigger", "Untagged", true, true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& line = deathLine(0, c.triggerLine);
        // The reference turns false once the object is destroyed, so it can be asked about a thing
        // that may be gone, which a plain pointer could not.
        engine::Ref<engine::Object> faller = &thing("Faller", c.tag, {0, 1, 0});
        runSeconds(1.0);
        EXPECT_EQ(!faller, c.removed);
        // The line and any survivor are removed, and a frame is run, so the next case starts with
        // neither of them in the way.
        world().destroy(&line);
        if (faller) world().destroy(faller.get());
        runFrames(1);
    }
}

TEST_F(KillZoneTest, HeroFeetUnderHisBodyAreSparedWithIt) {
    deathLine(0, true);
    engine::Object& hero = thing("PlayerOneParent", "PlayerOne", {0, 1, 0});
    engine::Object& feet = make("Feet", &hero);
    feet.setTag("PlayerStrumper");
    // The feet reach down to 0.35 below the hero's centre, his own box only to 0.2, so it is the
    // feet that meet the line first. Their tag differs from his, so they have to be spared for
    // belonging to him.
    feet.setLocalPosition({0, -0.3f, 0});
    auto& feetBox = feet.add<engine::BoxCollider>();
    feetBox.setSize({0.2f, 0.1f});
    feetBox.setTrigger(true);
    engine::Ref<engine::Object> feetRef = &feet;
    runSeconds(1.0);
    EXPECT_TRUE(feetRef);
    EXPECT_FALSE(hero.pendingDestroy());
}

TEST_F(KillZoneTest, ListedThingsFallThroughTheLine) {
    engine::Object& ignored = thing("Rock", "Untagged", {0, 1, 0});
    engine::Object& line = box("DeathLine", {0, 0, 0}, {20, 0.5f});
    // This line has neither the Hurt tag nor HurtPlayer, so the removal shown here comes from
    // DeathLineScript alone. The list is filled before the first frame.
    line.add<game::DeathLineScript>().thingsToIgnore = {&ignored};
    // The second rock differs only in its place and in not being listed. Its removal shows that
    // the line works and that the first one passed because of the list.
    engine::Ref<engine::Object> other = &thing("Other", "Untagged", {3, 1, 0});
    runSeconds(1.0);
    EXPECT_FALSE(ignored.pendingDestroy());
    // The line is solid, so a rock that was merely spared would come to rest on top of it. A
    // height below -1 shows that the contact itself is ignored.
    EXPECT_LT(ignored.position().y, -1.0f);
    EXPECT_FALSE(other);
}

TEST_F(KillZoneTest, IgnoreDeathLinePassesEveryLineActiveWhenEnabled) {
    deathLine(0);
    deathLine(-2);
    engine::Object& late = deathLine(-4);
    // The order counts: this line is off when IgnoreDeathLine is added and comes on again
    // afterwards, so it is not among the lines the rock passes.
    late.setOwnActive(false);
    engine::Object& rock = thing("Rock", "Untagged", {0, 1, 0});
    rock.add<game::IgnoreDeathLine>();
    late.setOwnActive(true);
    engine::Ref<engine::Object> rockRef = &rock;
    // By now the rock is through the lines at 0 and -2 and has not been taken by the one at -4;
    // the further 1.5 s bring it there.
    runSeconds(0.9);
    ASSERT_TRUE(rockRef);
    EXPECT_LT(rock.position().y, -2.5f);
    runSeconds(1.5);
    EXPECT_FALSE(rockRef); // the line that woke up later still takes it
}

// --- Lava ------------------------------------------------------------------------------------------

class LavaTest : public KillZoneTest {
protected:
    // The lava is a trigger that spans x from -5 to 5 and y from -1 to 1. Its effect template
    // carries a light, which is what effects() counts.
    LavaTest() {
        lava = &box("Lava", {0, 0, 0}, {10, 2}, true);
        sound = &lava->add<engine::SoundSource>();
        sound->clip = std::make_shared<engine::Clip>(engine::Clip{"burn", 0.5});
        detector = &lava->add<game::BurnLavaDetector>();
        detector->burnEffect = gamekit::templateFrom(kEffect, "Test/Burn");
    }
    engine::Object* lava = nullptr;
    engine::SoundSource* sound = nullptr;
    game::BurnLavaDetector* detector = nullptr;
};

// effect and burnt are kept apart because platforms set off the flame and the sound and yet
// survive. The object's name is a column of its own since the deep cave ground is Untagged and has
// nothing else here to mark it.
struct BurnCase {
    const char* name;
    const char* objectName;
    const char* tag;
    bool effect;
    bool burnt;
};

TEST_F(LavaTest, WhatBurnsAndWhatIsLeftAlone) {
    const std::vector<BurnCase> cases = {
        {"crate", "Crate", "Crate", true, true},
        {"enemy", "Goblin", "Enemy", true, true},
        {"deep cave ground", "CaveDeepGround", "Untagged", false, false},
        {"ground", "Rock", "Ground", false, false},
        {"finish beam", "Beam", "FinishBeam", false, false},
        {"hero's feet", "Feet", "PlayerStrumper", false, false},
        {"fire-proof", "Chain", "DoNotDestroyByLava", false, false},
        {"platform", "Plat", "Platform", true, false},
        {"falling platform", "Plat", "PlatformFall", true, false},
    };
    for (const BurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = effects();
        // Silences what an earlier case started, so that isPlaying below speaks for this object
        // only.
        sound->stop();
        // Kinematic and placed in the middle of the lava, so it stays in contact without falling
        // through during the wait.
        engine::Object& o = thing(c.objectName, c.tag, {0, 0, 0}, false);
        auto& sprite = o.add<engine::SpriteView>();
        engine::Ref<engine::Object> ref = &o;
        runFrames(2);
        EXPECT_EQ(effects() - before, c.effect ? 1 : 0);
        EXPECT_EQ(sound->isPlaying(), c.effect);
        // Two frames in, a burnt object is only hidden and still exists. It is gone after the 1.2
        // s below, which outlast the one-second cooldown.
        EXPECT_EQ(sprite.enabled(), !c.burnt);
        runSeconds(1.2);
        EXPECT_EQ(!ref, c.burnt);
        if (ref) world().destroy(ref.get());
        runFrames(1);
    }
}

TEST_F(LavaTest, HeroTouchingLavaIsRecordedButNotRemoved) {
    engine::LogCapture log;
    engine::Object& hero = thing("PlayerOneParent", "PlayerOne", {0, 0, 0}, false);
    runFrames(2);
    EXPECT_TRUE(logged(log, "LavaDead"));
    // The hero's touch is passed on through a global flag as well as the log line; the flame and
    // the sound come as for other things.
    EXPECT_TRUE(G::lavaDead);
    EXPECT_EQ(effects(), 1);
    EXPECT_TRUE(sound->isPlaying());
    // Twice the time after which a crate would be gone, so the hero is truly left in place and not
    // just removed later.
    runSeconds(2);
    EXPECT_FALSE(hero.pendingDestroy());
}

TEST_F(LavaTest, CrateIsHiddenAtOnceGoneAfterTheCooldownAndBurnsOnlyOnce) {
    engine::Object& crate = thing("Crate", "Crate", {0, 0, 0}, false);
    auto& sprite = crate.add<engine::SpriteView>();
    engine::Ref<engine::Object> ref = &crate;
    runFrames(2);
    EXPECT_FALSE(sprite.enabled());
    // Out of the lava and back within the second: no second burn.
    crate.setPosition({0, 5, 0});
    // At y = 5 the crate is well clear of the lava, whose top is at 1. The frames let the contact
    // end, so moving it back makes a new one.
    runFrames(3);
    crate.setPosition({0, 0, 0});
    runFrames(3);
    EXPECT_EQ(effects(), 1);
    EXPECT_TRUE(ref);
    // With the eight frames already run this passes the second counted from the first touch. Had
    // the return restarted the count, the crate would still be there.
    runSeconds(0.9);
    EXPECT_FALSE(ref);
    // The entry must leave the list together with the object, or the list would go on holding
    // things that are gone.
    EXPECT_TRUE(detector->recentlyBurned.empty());
}

TEST_F(LavaTest, ObjectGoneBeforeItsTimeIsDroppedWithALogLine) {
    engine::LogCapture log;
    engine::Object& first = thing("Crate", "Crate", {-2, 0, 0}, false);
    engine::Ref<engine::Object> second = &thing("Crate", "Crate", {2, 0, 0}, false);
    runFrames(2);
    ASSERT_EQ(detector->recentlyBurned.size(), 2u);
    // Removed from outside while its entry still waits for the cooldown. The detector has to
    // notice this, log it and drop that entry alone; the second crate keeps its place and burns on
    // time.
    world().destroy(&first);
    runFrames(2);
    EXPECT_TRUE(logged(log, "Object already destroyed"));
    EXPECT_EQ(detector->recentlyBurned.size(), 1u);
    runSeconds(1.2);
    EXPECT_FALSE(second);
}

// --- Blast -----------------------------------------------------------------------------------------

class BlastTest : public KillZoneTest {
protected:
    engine::Body& loose(const std::string& tag, engine::Vec3 at) {
        engine::Object& o = thing("Loose", tag, at);
        auto* b = o.get<engine::Body>();
        // Without gravity the only speed these bodies gain comes from the blast, so it can be read
        // straight from the velocity.
        b->setGravityScale(0);
        return *b;
    }
    // The push is ExplosionForceMulti divided by the distance, 10 / d, as an impulse. offsetY
    // raises the circle that searches for targets, not the point the push is measured from.
    game::Explosionkiller& blast(engine::Vec3 at) {
        auto& e = makeWith<game::Explosionkiller>("Explosion");
        e.object().setPosition(at);
        e.ExplosionRadius = 3;
        e.ExplosionForceMulti = 10;
        e.offsetY = 0.5f;
        e.attackDamage = 5;
        return e;
    }
};

TEST_F(BlastTest, PushFallsWithDistanceAndColumnsAreFreedAndPushedHarder) {
    // Heavy enough that neither speed reaches the solver's cap.
    engine::Body& plain = loose("Untagged", {2, 0, 0});
    plain.setMass(10);
    engine::Body& column = loose("Column", {-2, 0, 0});
    column.setMass(10);
    // A frozen body would not move however hard it is pushed, so the blast has to lift the
    // constraints as well as push; frozenX is checked for that below.
    column.setConstraints(engine::BodyConstraints::FreezeAll);
    engine::Body& near = loose("Untagged", {0, -1, 0});
    engine::Body& far = loose("Untagged", {5, 0, 0});
    blast({0, 0, 0});
    runSeconds(0.05);
    EXPECT_FLOAT_EQ(plain.velocity().x, 0); // not yet: the blast waits 0.1 s
    runSeconds(0.1);
    EXPECT_NEAR(plain.velocity().x, 0.5f, 1e-4f);    // 10 / 2 on mass 10
    EXPECT_NEAR(column.velocity().x, -25.0f, 1e-3f); // 50 times harder
    EXPECT_FALSE(column.frozenX());
    // At a distance of 1 the push is 10 / 1 on mass 1. Measured from the raised circle's centre
    // the distance would be 1.5 and the speed only about 6.7.
    EXPECT_NEAR(near.velocity().y, -10.0f, 1e-3f);
    // At x = 5 this body lies outside the radius of 3 and must not move at all, although 10 / 5
    // would still give a push.
    EXPECT_FLOAT_EQ(far.velocity().x, 0);
}

TEST_F(BlastTest, BodyAtTheCentreIsNotPushedAndIgnoredOnesAreSkipped) {
    engine::Body& centre = loose("Untagged", {0, 0, 0});
    // At distance zero there is no direction to push in and 10 / d has no value, so the body must
    // simply keep the speed it has.
    centre.setVelocity({0, 1});
    engine::Body& ignored = loose("IgnoreMedibomb", {1, 0, 0});
    engine::Body& plain = loose("Untagged", {-2, 0, 0});
    game::Explosionkiller& e = blast({0, 0, 0});
    // Carried by the moving body, the blast stays exactly at its position.
    e.object().attachTo(&centre.object(), true);
    runSeconds(0.15);
    // The ignored body is still found and listed; it is left out only when the push is handed out.
    EXPECT_EQ(e.inExplosionRadius.size(), 3u);
    EXPECT_NEAR(centre.velocity().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ignored.velocity().x, 0);
    // The blast has risen about 0.1 with its carrier when it goes off, so the sideways push is
    // slightly under 10 / 2 = 5. The tolerance covers that.
    EXPECT_NEAR(plain.velocity().x, -5.0f, 0.05f); // the others are still treated
}

TEST_F(BlastTest, DamagesEveryEnemyInReachOnceAndSparesTheOthers) {
    struct Enemy {
        const char* name;
        engine::Vec3 at;
        bool body;
        float healthAfter;
    };
    // The circle's centre lies 0.5 above the blast; a collider without a body still takes the damage.
    const std::vector<Enemy> enemies = {
        {"beside the blast", {1, 0, 0}, true, 5},
        {"at the circle's edge above", {0, 3.3f, 0}, true, 5},
        {"without a body", {-1, 0, 0}, false, 5},
        {"out of reach", {0, -3, 0}, true, 10},
    };
    // Kept in the order of the table, so that the loop at the end can match them by index.
    std::vector<game::EnemiesDamage*> health;
    for (const Enemy& e : enemies) {
        // The circle has radius 3 around y = 0.5 and so spans -2.5 to 3.5. The box at 3.3 starts
        // at 3.1 and is reached, the one at -3 ends at -2.8 and is not. Without the offset both
        // results would be the other way round.
        engine::Object& o = e.body ? thing(e.name, "Enemy", e.at) : box(e.name, e.at, {0.4f, 0.4f}, false);
        if (auto* b = o.get<engine::Body>()) b->setGravityScale(0);
        auto& d = o.add<game::EnemiesDamage>();
        d.currentHealth = 10;
        health.push_back(&d);
    }
    blast({0, 0, 0});
    // Long after the blast at 0.1 s. A health of 5 from 10 is one hit of 5, so a second hit in
    // this time would show.
    runSeconds(1);
    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_FLOAT_EQ(health[i]->currentHealth, enemies[i].healthAfter) << enemies[i].name;
}

// --- Mine ------------------------------------------------------------------------------------------

class MineTest : public KillZoneTest {
protected:
    // Has all the parts that an explosion switches off: sprite, collider, sound and a light on a
    // child object. The curve's single key of value 0 keeps the mine at its start unless a test
    // replaces it.
    game::Mine& mine(bool vertical) {
        engine::Object& o = make("Mine");
        o.add<engine::Body>().setType(engine::BodyType::Kinematic);
        o.add<engine::CircleCollider>().setRadius(0.3f);
        o.add<engine::SpriteView>();
        auto& src = o.add<engine::SoundSource>();
        src.clip = std::make_shared<engine::Clip>(engine::Clip{"boom", 0.5});
        engine::Object& glow = make("Glow", &o);
        glow.add<engine::Light>();
        auto& m = o.add<game::Mine>();
        m.vertical = vertical;
        m.curve = engine::Curve({{0, 0, 0, 0}});
        m.explosionPrefab = gamekit::templateFrom(R"({ "name": "Blast", "components": [] })", "Test/Blast");
        return m;
    }
    engine::Object& toucher(const std::string& tag, const std::string& layer = "Default") {
        // At x = 0.45 the box begins at 0.25, inside the mine's radius of 0.3, so the two overlap
        // by 0.05 from the first step.
        engine::Object& o = thing("Toucher", tag, {0.45f, 0, 0});
        o.get<engine::Body>()->setGravityScale(0);
        o.setLayer(engine::Layers::index(layer));
        return o;
    }
};

struct MineCase {
    const char* name;
    const char* tag;
    const char* layer;
    bool goesOff;
};

TEST_F(MineTest, GoesOffOnlyWhenTheHeroOrHisTrolleyTouchesIt) {
    const std::vector<MineCase> cases = {
        {"hero", "PlayerOne", "Player", true},
        {"ridden trolley", "PlayerOne", "Trolley", true},
        {"crate", "Crate", "Default", false},
    };
    for (const MineCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::Mine& m = mine(true);
        engine::Ref<engine::Object> mineRef = &m.object();
        engine::Object& t = toucher(c.tag, c.layer);
        runFrames(3);
        EXPECT_EQ(m.exploded, c.goesOff);
        EXPECT_EQ(world().findByName("Blast(Clone)") != nullptr, c.goesOff);
        // Sprite, collider and light go out at once while the object stays, because the sound is
        // played by a source on the mine itself and would be cut off with it.
        EXPECT_EQ(m.object().get<engine::SpriteView>()->enabled(), !c.goesOff);
        EXPECT_EQ(m.object().get<engine::CircleCollider>()->enabled(), !c.goesOff);
        EXPECT_EQ(m.object().findInChildren<engine::Light>()->enabled(), !c.goesOff);
        if (c.goesOff) {
            EXPECT_TRUE(m.audioSource->isPlaying());
            runSeconds(0.7); // the sound ends, then the mine goes
            EXPECT_FALSE(mineRef);
            // The clone would otherwise still be found by name in the next case, and the crate's
            // row expects none.
            if (auto* blastObject = world().findByName("Blast(Clone)")) world().destroy(blastObject);
        } else {
            world().destroy(&m.object());
        }
        world().destroy(&t);
        runFrames(1);
    }
}

TEST_F(MineTest, FollowsItsCurveOnOneAxisFromItsStart) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        game::Mine& m = mine(vertical);
        // Moved before the first frame, so this is the start that the curve's value is added to.
        m.object().setPosition({1, 2, 0});
        m.curve = engine::Curve({{0, 1.5f, 0, 0}});
        runSeconds(0.2);
        const engine::Vec3 p = m.object().position();
        // The curve gives 1.5 throughout: a vertical mine goes from y = 2 to 3.5 and keeps x = 1,
        // a horizontal one goes from x = 1 to 2.5 and keeps y = 2.
        EXPECT_NEAR(p.x, vertical ? 1.0f : 2.5f, 1e-4f);
        EXPECT_NEAR(p.y, vertical ? 3.5f : 2.0f, 1e-4f);
        EXPECT_GT(m.etime, 0.15f);
        world().destroy(&m.object());
        runFrames(1);
    }
}

// --- Tentacle --------------------------------------------------------------------------------------

TEST_F(KillZoneTest, TentaclePointsTrailBehindTheRootAlongTheTargetDirection) {
    engine::Object& root = make("Tentacle");
    root.setPosition({1, 1, 0});
    auto& line = root.add<engine::Line>();
    engine::Object& dir = make("Dir");
    auto& t = root.add<game::Tentacle>();
    t.length = 4;
    t.lineRenderer = &line;
    t.targetDir = &dir;
    t.targetDist = 0.5f;
    t.smoothSpeed = 0.05f;
    // The points approach their places smoothly, so the test waits until they have settled before
    // it measures.
    runSeconds(3);
    ASSERT_EQ(line.positionCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // The target direction is not turned and so points along x. With the root at x = 1 and a
        // spacing of 0.5 the four points stand at 1, 1.5, 2 and 2.5.
        EXPECT_NEAR(line.position(i).x, 1 + 0.5f * i, 1e-3f) << i;
        EXPECT_NEAR(line.position(i).y, 1, 1e-3f) << i;
    }
}

TEST_F(KillZoneTest, TentacleOfLengthOneIsItsRootOnly) {
    engine::Object& root = make("Tentacle");
    root.setPosition({2, 3, 0});
    auto& line = root.add<engine::Line>();
    auto& t = root.add<game::Tentacle>();
    // With one point nothing trails behind the root, and the test leaves targetDir unset, so the
    // tentacle has to do without it.
    t.length = 1;
    t.lineRenderer = &line;
    runFrames(2);
    root.setPosition({4, 3, 0});
    runFrames(1);
    ASSERT_EQ(line.positionCount(), 1);
    // The root jumped from 2 to 4 and one frame later the first point is exactly there, so that
    // point is copied from the root and not smoothed like the rest.
    EXPECT_FLOAT_EQ(line.position(0).x, 4);
}

} // namespace
