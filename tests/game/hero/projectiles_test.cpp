// The hero's projectiles from the shipped templates: what an arrow, a plunger and a hammer do to what they
// touch, how they are spent, the caps on how many stay in the map, the bomb's fuse and its moment of passing
// through the hero, and the body's side of shooting, throwing and setting down the statue.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/projectiles/hammer_script.hpp"
#include "game/hero/projectiles/no_collide_temp.hpp"
#include "game/hero/projectiles/player_arrow.hpp"
#include "game/hero/projectiles/player_plunger.hpp"
#include "game/hero/weapons/controller_vibration.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/level/switches/lever.hpp"
#include "game/menus/screens/pop_up.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Adds shooting, walls and touchable targets to the body fixture. The cases of a test mostly share
// one world, so they are set apart in space or cleaned up by hand.
class Projectiles : public bodykit::BodyTest {
protected:
    // Places a shipped template and gives it its speed directly, with no hero or bow involved. The
    // object may be destroyed by a cap or a fuse while the test runs on, so tests that outlive it
    // must hold a reference instead of the returned object.
    engine::Object& shoot(const char* templatePath, engine::Vec3 at, engine::Vec2 velocity) {
        engine::Object* o = engine::instantiate(world(), templatePath, at);
        EXPECT_NE(o, nullptr) << templatePath;
        if (auto* rb = o->get<engine::Body>()) rb->setVelocity(velocity);
        return *o;
    }
    // Also serves as floor and slope: a test turns it, or makes it wide and flat, as it needs.
    engine::Object& wall(engine::Vec3 at, engine::Vec2 size) { return ground("Wall", "Ground", "Ground", at, size); }
    // A lever, checkpoint, hint board or skeleton head to be touched, as a trigger around `at`.
    engine::Object& target(const std::string& tag, engine::Vec3 at) {
        engine::Object& o = box("Target", at, {1, 1}, true);
        o.setTag(tag);
        return o;
    }
    // The manager's lists can hold references whose object is gone or is about to be destroyed, so
    // their size is not the number in the map. Both kinds are skipped here.
    int liveCount(const std::vector<engine::Ref<engine::Object>>& list) {
        int n = 0;
        for (const auto& r : list)
            if (r && !r->pendingDestroy()) ++n;
        return n;
    }
};

// --- Arrows ---------------------------------------------------------------------------------------------

TEST_F(Projectiles, ArrowWorksTriggersOnlyWhenFastButKnocksShieldsOffAtAnySpeed) {
    struct Case {
        const char* tag;
        float speed;
        bool works;
    };
    // Each tag comes once at 10 and once at 0.3. The slow skeleton row is the exception that
    // works, because knocking a shield off does not depend on the speed.
    const std::vector<Case> cases = {
        {"Lever", 10, true},     {"Lever", 0.3f, false},     {"CheckPoint", 10, true},   {"CheckPoint", 0.3f, false},
        {"HintBoard", 10, true}, {"HintBoard", 0.3f, false}, {"SkeletonHead", 10, true}, {"SkeletonHead", 0.3f, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.speed));
        // Every case gets its own stretch of the map, 20 further on (20, 40, 60 and so on), so
        // arrows and targets left by earlier cases cannot touch this one.
        x += 20;
        // The trigger is 1 wide and centred 0.3 ahead, so it reaches from x - 0.2 to x + 0.8 and
        // the arrow starts inside it. Even the arrow at 0.3 touches it at once, which leaves the
        // speed as the reason for not working.
        engine::Object& t = target(c.tag, {x + 0.3f, 5, 0});
        // Exactly one of the four pointers is set, the one for the tag under test. The tag is
        // turned into a string because comparing two char pointers would compare addresses and not
        // text.
        game::Lever* lever = c.tag == std::string("Lever") ? &t.add<game::Lever>() : nullptr;
        game::CheckPoint* cp = c.tag == std::string("CheckPoint") ? &t.add<game::CheckPoint>() : nullptr;
        game::PopUp* board = c.tag == std::string("HintBoard") ? &t.add<game::PopUp>() : nullptr;
        game::SkeletonMelee* skeleton = nullptr;
        if (c.tag == std::string("SkeletonHead")) {
            skeleton = &t.add<game::SkeletonMelee>();
            // The shield has to be on first, or its absence afterwards would prove nothing.
            skeleton->hasShield = true;
        }
        shoot("Projectiles/PlayerArrow", {x, 5, 0}, {c.speed, 0});
        runFrames(3);
        if (lever) {
            EXPECT_EQ(!lever->leverIsOff, c.works);
        }
        if (cp) {
            EXPECT_EQ(cp->alreadyActivated, c.works);
        }
        if (board) {
            EXPECT_EQ(board->archerWantToReveal, c.works);
        }
        if (skeleton) {
            EXPECT_EQ(!skeleton->hasShield, c.works);
        }
    }
}

TEST_F(Projectiles, AnArrowSwitchesOneLeverOnly) {
    engine::Object& first = target("Lever", {1, 5, 0});
    engine::Object& second = target("Lever", {3, 5, 0});
    auto& a = first.add<game::Lever>();
    auto& b = second.add<game::Lever>();
    // At 12 for half a second the arrow can cover about 6, enough to reach the second lever at 3.
    // That lever stays off because the arrow has already switched one.
    shoot("Projectiles/PlayerArrow", {0, 5, 0}, {12, 0});
    runSeconds(0.5);
    EXPECT_FALSE(a.leverIsOff);
    EXPECT_TRUE(b.leverIsOff);
}

TEST_F(Projectiles, ArrowHurtsAfterATenthAndIsSpentATenthAfterItsFirstHit) {
    // The near face of the wall is at 2.8, which an arrow at 12 reaches after about 0.23 s. The
    // check at a little over 0.12 s therefore still sees it in flight.
    wall({3, 5, 0}, {0.4f, 4});
    engine::Object& arrow = shoot("Projectiles/PlayerArrow", {0, 5, 0}, {12, 0});
    runFrames(1);
    EXPECT_EQ(arrow.tag(), "Untagged");
    runSeconds(0.12);
    EXPECT_EQ(arrow.tag(), "Hurt");
    // Confirms that the behaviour is there during the flight, so that its absence at the end means
    // it was removed.
    ASSERT_NE(arrow.get<game::PlayerArrow>(), nullptr);
    // Long enough for the rest of the flight and the tenth of a second after the hit.
    runSeconds(0.5);
    EXPECT_EQ(arrow.tag(), "Arrow");
    EXPECT_EQ(arrow.layer(), engine::Layers::index("Remains"));
    EXPECT_EQ(arrow.get<game::PlayerArrow>(), nullptr) << "the debris stays, its behaviour goes";
}

TEST_F(Projectiles, ArrowsPassThroughTheHeroUntilSpent) {
    bodykit::Hero hero = makeHero({{0, 5, 0}});
    wall({3, 5, 0}, {0.4f, 4});
    // Starts half a unit from the hero's centre and flies away from him. It reaches the wall after
    // about 0.2 s and is spent a tenth later, well within the 0.6 s waited below.
    engine::Object& arrow = shoot("Projectiles/PlayerArrow", {0.5f, 5, 0}, {12, 0});
    runFrames(1);
    auto* heroCapsule = hero.object->get<engine::Collider>();
    auto* own = arrow.get<engine::Collider>();
    EXPECT_TRUE(engine::physics().pairIgnored(*heroCapsule, *own));
    runSeconds(0.6);
    EXPECT_FALSE(engine::physics().pairIgnored(*heroCapsule, *own));
}

// --- Caps -----------------------------------------------------------------------------------------------

TEST_F(Projectiles, TheEleventhArrowOrHammerRemovesTheOldest) {
    struct Case {
        const char* path;
        // Points to the manager's list for this kind of projectile, so the same loop can check
        // arrows and hammers through manager->*c.list.
        std::vector<engine::Ref<engine::Object>> game::GameManager::*list;
    };
    const std::vector<Case> cases = {{"Projectiles/PlayerArrow", &game::GameManager::arrowsInGame},
                                     {"Projectiles/Hammer", &game::GameManager::hammersInGame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        G::resetToDefaults();
        std::vector<engine::Ref<engine::Object>> made;
        // The eleven are 3 apart, from x 100 to 130, so they do not touch each other. A frame
        // after each shot lets it enter the manager's list before the next, which makes the first
        // one the oldest.
        for (int i = 0; i < 11; ++i) {
            made.emplace_back(&shoot(c.path, {static_cast<float>(i) * 3 + 100, 50, 0}, {0, 0}));
            runFrames(1);
        }
        // Gives the removal of the oldest a frame to finish, after which its reference reads as
        // empty.
        runFrames(1);
        EXPECT_FALSE(made.front()) << "the oldest is gone";
        EXPECT_TRUE(made.back());
        EXPECT_EQ(liveCount(manager->*c.list), 10);
        // The next case must start from none: the survivors are destroyed, a frame completes that,
        // and then the list is emptied.
        for (auto& r : made)
            if (r) world().destroy(r.get());
        runFrames(1);
        (manager->*c.list).clear();
    }
}

TEST_F(Projectiles, AtMostThreePlungersStayAndAtMostTwoStayStuck) {
    // Spans heights -5 to 15, so the shots at 1, 3, 5 and 7 meet the same wall without landing on
    // one another.
    wall({2, 5, 0}, {0.4f, 20});
    std::vector<engine::Ref<game::PlayerPlunger>> shots;
    for (int i = 0; i < 4; ++i) {
        engine::Object& p = shoot("Projectiles/PlungerRight", {0, 1 + 2.0f * static_cast<float>(i), 0}, {10, 0});
        shots.emplace_back(p.get<game::PlayerPlunger>());
        // The wall's face is 1.8 away, so a shot at 10 sticks after about 0.18 s. Four rounds take
        // 2 s in all, less than the 5 s after which a plunger falls by itself, so the cap is what
        // brings the second one down.
        runSeconds(0.5);
        ASSERT_TRUE(shots.back());
        EXPECT_TRUE(shots.back()->isStuck) << "plunger " << i + 1;
    }
    EXPECT_FALSE(shots[0]) << "the fourth removes the first";
    // A stuck plunger has a static body; a dynamic one has been let go and can fall.
    auto dynamic = [](const engine::Ref<game::PlayerPlunger>& p) {
        return p->object().get<engine::Body>()->type() == engine::BodyType::Dynamic;
    };
    EXPECT_TRUE(dynamic(shots[1])) << "and makes the second fall";
    EXPECT_FALSE(dynamic(shots[2]));
    EXPECT_FALSE(dynamic(shots[3]));
    // The second plunger has fallen but is still in the map, so it counts towards the three though
    // not towards the two that stay stuck.
    EXPECT_EQ(liveCount(manager->plungersInGame), 3);
}

// --- Plungers -------------------------------------------------------------------------------------------

TEST_F(Projectiles, APlungerSticksInAWallNotInAFloorOrASlope) {
    struct Case {
        const char* name;
        float angle; // of the surface, 90 = a wall
        bool sticks;
    };
    const std::vector<Case> cases = {{"wall", 90, true}, {"floor", 0, false}, {"slope", 45, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 30;
        engine::Object& w = wall({x + 1.5f, 5, 0}, {0.4f, 6});
        // The block is built upright, so the turn is what is missing from 90: 0 for the wall, 90
        // to lay it flat as a floor, 45 for the slope.
        w.setEulerZ(90 - c.angle);
        // The downward part of the speed gives the plunger a direction into a floor as well as
        // into a wall. The shot is the same in all three cases, and the angle of the surface
        // decides.
        engine::Object& p = shoot("Projectiles/PlungerRight", {x, 5, 0}, {8, -3});
        runSeconds(1);
        auto* plunger = p.get<game::PlayerPlunger>();
        EXPECT_EQ(plunger->isStuck, c.sticks);
        // The flag and the body type have to agree: a stuck plunger is static, and one that did
        // not stick keeps a body that moves.
        EXPECT_EQ(p.get<engine::Body>()->type() == engine::BodyType::Static, c.sticks);
    }
}

TEST_F(Projectiles, AStuckPlungerIsAStepForTheHeroAndFallsByItselfOrWhenHarmComesNear) {
    struct Case {
        const char* name;
        bool harm;
        // Counted after the half second of flight and sticking. The wall's face is 1.3 away, about
        // 0.13 s at 10, so a wait of 4 checks at roughly 4.4 s of being stuck and a wait of 5.2 at
        // roughly 5.6 s, on either side of the 5 s limit.
        double wait;
        bool fallen;
    };
    const std::vector<Case> cases = {
        {"still stuck at 4 s", false, 4, false},
        {"falls after 5 s", false, 5.2, true},
        {"knocked out by harm", true, 0.2, true},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 30;
        // Stands 5 behind the shot, out of its way. He is needed for the check that his capsule
        // and the plunger's collider meet again once it is stuck.
        bodykit::Hero hero = makeHero({{x - 5, 5, 0}});
        wall({x + 1.5f, 5, 0}, {0.4f, 6});
        engine::Object& p = shoot("Projectiles/PlungerRight", {x, 5, 0}, {10, 0});
        runSeconds(0.5);
        auto* plunger = p.get<game::PlayerPlunger>();
        ASSERT_TRUE(plunger->isStuck);
        EXPECT_TRUE(plunger->platEffector->enabled());
        EXPECT_FALSE(engine::physics().pairIgnored(*hero.object->get<engine::Collider>(), *p.get<engine::Collider>()))
            << "stuck, the hero stands on it";
        if (c.harm) {
            // Placed close above the plunger after it has stuck, and moved to the "Traps" layer.
            // With a wait of just 0.2 s the fall cannot come from the 5 s limit.
            engine::Object& h = hazard(p.position() + engine::Vec3{0, 0.3f, 0}, true);
            h.setLayer(engine::Layers::index("Traps"));
        }
        runSeconds(c.wait);
        EXPECT_EQ(p.get<engine::Body>()->type() == engine::BodyType::Dynamic, c.fallen);
        // The platform behaviour goes together with the hold: once the plunger falls it must not
        // act as a step any more.
        EXPECT_EQ(plunger->platEffector->enabled(), !c.fallen);
    }
}

// --- Hammer ---------------------------------------------------------------------------------------------

TEST_F(Projectiles, AHammerIsSpentAfterItsFirstHitAndRingsNoMoreAfterLyingStill) {
    // The top of the plate is at 3.2, so a hammer let go at 5 without speed drops onto it, and
    // that landing is its first hit.
    wall({0, 3, 0}, {6, 0.4f});
    engine::Object& hammer = shoot("Projectiles/Hammer", {0, 5, 0}, {0, 0});
    auto* script = hammer.get<game::HammerScript>();
    runSeconds(1.5);
    EXPECT_EQ(hammer.tag(), "Ignore");
    EXPECT_EQ(hammer.layer(), engine::Layers::index("Remains"));
    EXPECT_FALSE(script->firsthit);
    // Lying still: nothing touches it any more but what the test brings.
    hammer.get<engine::Body>()->setType(engine::BodyType::Static);

    struct Case {
        double lyingStill;
        bool rings;
    };
    // Both cases use the same hammer, so their order matters and the lying time adds up: the long
    // wait follows the 2 s case and its half second of sound.
    for (const Case& c : std::vector<Case>{{2, true}, {11, false}}) {
        SCOPED_TRACE(c.lyingStill);
        // Clears the pause between two hit sounds, so silence in the second case comes from lying
        // still for too long and not from the cooldown.
        script->coolDownHitSound = 0;
        runSeconds(c.lyingStill);
        // The sound of an earlier hit must be over, or the check after the collision would read
        // that one.
        ASSERT_FALSE(script->audioSource->isPlaying());
        engine::Object& stone = box("Stone", {5, 5, 0}, {0.2f, 0.2f});
        // The collision is made by hand and passed straight to the handler. The stone stands well
        // away from the hammer, so physics adds no contact of its own, and otherObject is the one
        // field set here.
        engine::Collision col;
        col.otherObject = &stone;
        script->collisionBegin(col);
        EXPECT_EQ(script->audioSource->isPlaying(), c.rings);
        runSeconds(0.5);
    }
}

// --- Bombs ----------------------------------------------------------------------------------------------

TEST_F(Projectiles, ABombPassesThroughTheHeroForAMomentAndGoesOffAfterItsFuse) {
    bodykit::Hero hero = makeHero({{0, 5, 0}});
    // Created right on the hero, where the two colliders would push each other apart at once if
    // they were not ignoring one another.
    engine::Object* bomb = engine::instantiate(world(), "Projectiles/MediBomb", engine::Vec3{0, 5, 0});
    ASSERT_NE(bomb, nullptr);
    // The throw itself is not played here, so the call that starts the moment of passing through
    // is made by hand.
    bomb->get<game::NoCollideTemp>()->ThrowedBomb();
    // The bomb destroys itself when it goes off; the raw pointer must not be used after that,
    // while this reference then reads as empty.
    engine::Ref<engine::Object> ref(bomb);
    auto* heroCapsule = hero.object->get<engine::Collider>();
    auto* own = bomb->get<engine::Collider>();
    // The waits add up: ignored at 0.1 s, solid again at 0.3 s, still there at 1.9 s and gone at
    // 2.1 s, which brackets both the pass-through and the fuse.
    runSeconds(0.1);
    EXPECT_TRUE(engine::physics().pairIgnored(*heroCapsule, *own));
    runSeconds(0.2);
    EXPECT_FALSE(engine::physics().pairIgnored(*heroCapsule, *own));
    runSeconds(1.6);
    EXPECT_TRUE(ref) << "the fuse is 2 s";
    runSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_NE(world().findByName("BombExplosion(Clone)"), nullptr);
}

// --- The body's side ------------------------------------------------------------------------------------

// A hero from the shipped armoured template, whose fields name the shipped projectiles.
class HeroShots : public Projectiles {
protected:
    // Without gravity he hangs at height 5 and needs no floor. The weapon controller has to exist
    // for the body to work with, but it is disabled so that its own step cannot change the weapon
    // state a test has set. The frame lets the new components start.
    game::PlayerOneScript& hero() {
        engine::Object* o = engine::instantiate(world(), "Hero/PlayerOneParent", engine::Vec3{0, 5, 0});
        EXPECT_NE(o, nullptr);
        o->get<engine::Body>()->setGravityScale(0);
        weapons = &makeWith<game::WeaponController>("WeaponController");
        weapons->setEnabled(false);
        runFrames(1);
        return *o->get<game::PlayerOneScript>();
    }
    // Filled by hero(), so it is null until a test has called that.
    game::WeaponController* weapons = nullptr;
};

TEST_F(HeroShots, TheBowShootsWhatIsSelectedAndFallsBackWhenItIsEmpty) {
    struct Case {
        const char* name;
        const char* scene;
        bool arrows;
        int arrowsCount;
        int plungerCount;
        // Name of the object expected to appear; instantiated templates carry the "(Clone)"
        // ending.
        const char* shot; // none: nothing leaves the bow
        int arrowsAfter;
        int plungersAfter;
    };
    const std::vector<Case> cases = {
        {"an arrow", "Map02", true, 3, 0, "playerArrows(Clone)", 2, 0},
        {"a free arrow on the completion screen", "CompleteLevel", true, 3, 0, "playerArrows(Clone)", 3, 0},
        {"a plunger to the right", "Map02", false, 0, 2, "PlungerRight(Clone)", 0, 1},
        {"an empty quiver", "Map02", true, 0, 2, nullptr, 0, 2},
        {"no plungers", "Map02", false, 3, 0, nullptr, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterScene(c.scene);
        G::resetToDefaults();
        // He owns the sword, so there is something to hand over to when the selected kind has run
        // out.
        G::hasSword = true;
        G::holdingBow = true;
        G::usingArrows = c.arrows;
        G::usingPlunger = !c.arrows;
        G::arrowsCount = c.arrowsCount;
        G::plungerCount = c.plungerCount;
        game::PlayerOneScript& body = hero();
        body.AttackingBowShot(true);
        // When no shot is expected, both names are looked up, the arrow here and the plunger next,
        // so a projectile of either kind would fail the case.
        engine::Object* shot = world().findByName(c.shot ? c.shot : "playerArrows(Clone)");
        if (!shot) shot = world().findByName("PlungerRight(Clone)");
        EXPECT_EQ(shot != nullptr, c.shot != nullptr);
        if (c.shot && shot) {
            EXPECT_GT(shot->get<engine::Body>()->velocity().x, 0) << "the hero faces right";
            // The bow gives the launch force as plain speed along x, and the facing decides just
            // the sign.
            EXPECT_FLOAT_EQ(std::fabs(shot->get<engine::Body>()->velocity().x), body.launchForce);
        }
        // On the completion screen the arrow flies but the count stays at 3; in the level the same
        // shot takes it from 3 to 2.
        EXPECT_EQ(G::arrowsCount, c.arrowsAfter);
        EXPECT_EQ(G::plungerCount, c.plungersAfter);
        // An empty kind hands over to the sword.
        EXPECT_EQ(G::holdingSword, c.shot == nullptr);
    }
}

TEST_F(HeroShots, TheHammerLeavesAtFortyToFiftyDegreesWithSpin) {
    for (float angle : {40.0f, 50.0f}) {
        SCOPED_TRACE(angle);
        enterScene("Map02");
        G::holdingHammer = true;
        game::PlayerOneScript& body = hero();
        // Replaces the next random numbers so the throw can be predicted. The first one drawn is
        // used as the angle, so they are scripted right before the throw, after the hero's setup
        // has run.
        engine::Random::global().scriptReals({angle, -3});
        body.ThrowHammer();
        engine::Object* hammer = world().findByName("Hammer(Clone)");
        ASSERT_NE(hammer, nullptr);
        const engine::Vec2 v = hammer->get<engine::Body>()->velocity();
        EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265f, angle, 0.01f) << "thrown forward and up";
        // A hammer leaves 6 slower than the bow's launch force, measured along its path and not
        // along x.
        EXPECT_NEAR(v.length(), body.launchForce - 6, 1e-4f);
        EXPECT_TRUE(weapons->throwingHammer) << "the hand is empty for a moment";
        // The next round looks the hammer up by name again, so this one has to be gone by then.
        world().destroy(hammer);
        runFrames(1);
    }
}

TEST_F(HeroShots, SettingTheStatueDownUsesOneAndGivesTheHandBack) {
    struct Case {
        int count;
        bool placed;
        int countAfter;
        bool ephemeralAfter;
    };
    // With 2 one remains and the statue is still owned; the last one clears the ownership; with 0
    // nothing is placed, yet the ownership flag set below is cleared too.
    for (const Case& c : std::vector<Case>{{2, true, 1, true}, {1, true, 0, false}, {0, false, 0, false}}) {
        SCOPED_TRACE(c.count);
        enterScene("Map02");
        G::hasEphemeral = true;
        G::epStatueCount = c.count;
        G::currentEquipedWeapon = "EpStatue";
        G::lastEquipedWeapon = "sword";
        game::PlayerOneScript& body = hero();
        body.DropEpStatue();
        engine::Object* statue = world().findByName("EpStatue(Clone)");
        EXPECT_EQ(statue != nullptr, c.placed);
        if (statue) {
            EXPECT_NEAR(statue->position().y, body.object().position().y + 0.5f, 1e-4f);
        }
        EXPECT_EQ(G::epStatueCount, c.countAfter);
        EXPECT_EQ(G::hasEphemeral, c.ephemeralAfter);
        // The hand goes back to the previous weapon in all three cases, even when there was no
        // statue to set down. The field is optional, hence the wrapped value.
        EXPECT_EQ(G::currentEquipedWeapon, std::optional<std::string>("sword"));
    }
}

// --- Rumble ---------------------------------------------------------------------------------------------

TEST_F(Projectiles, RumbleRunsOnAGamepadForItsDurationAndNeedsOne) {
    auto& rumble = makeWith<game::ControllerVibration>("Controller");
    engine::Input& input = app.module<engine::Input>();
    // Called before a gamepad is connected, so the request has just the on-screen pad to go to and
    // must leave it still.
    rumble.VibrateController();
    EXPECT_FALSE(input.virtualGamepad().rumbling()) << "the on-screen pad has no motors";
    engine::Gamepad& pad = input.connectGamepad();
    rumble.VibrateController();
    EXPECT_FLOAT_EQ(pad.rumbleLow(), 0.5f);
    EXPECT_FLOAT_EQ(pad.rumbleHigh(), 0.5f);
    // Still running at 0.5 s and stopped at 0.7 s, so the duration lies between the two.
    runSeconds(0.5);
    EXPECT_TRUE(pad.rumbling());
    runSeconds(0.2);
    EXPECT_FALSE(pad.rumbling());
}

} // namespace
