// The hero's end states on a real controller and body: the corpse (input off, corpse layers, the hop
// through the ground, the sinking, the dropped items), the hand-off to the respawn a second later, a
// respawn pending across a scene change, the electrocution jolt, and the walk out through the exit door.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/project.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/flow/state/game_manager.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The body that the respawn puts in place of the corpse. The tests find it by its PlayerOneScript,
// not by its name.
constexpr const char* kRespawnedHero = R"({
  "name": "PlayerOneParent", "tag": "PlayerOne", "layer": "Player",
  "components": [ { "type": "Body" }, { "type": "CapsuleCollider", "fields": { "size": [0.6, 1.2], "offset": [0, 0.2] } },
                  { "type": "PlayerOneScript" } ],
  "children": [ { "name": "Sprites" } ] })";

// The name is pasted into the JSON as it is, so it must not contain quotes or backslashes. Spawned
// copies carry "(Clone)" after it, which is what the counts below look for.
engine::TemplateRef namedTemplate(const std::string& name) {
    return gamekit::templateFrom(R"({ "name": ")" + name + R"(" })", "Test/" + name);
}

// A map for the hero's end states: the real controller and body of the hero kit, plus a scene manager
// (found by type, not running), the respawner with its "Start", and a sprite on the body.
struct DeathWorld : herokit::HeroWorld {
    // Both maps share one spec, so a test can change scenes without the surroundings making a
    // difference.
    explicit DeathWorld(herokit::SceneSpec spec = {}) : HeroWorld({{"Map01", spec}, {"Map02", spec}}) {}

    // Loads a scene and adds what dying needs. These objects belong to the loaded scene, so a test
    // that changes maps calls this again for the new one.
    void enter(const std::string& scene) {
        load(scene);
        auto& gm = world().createObject("GameManager").add<game::GameManager>();
        gm.setEnabled(false);
        gm.playerOne = gamekit::templateFrom(kRespawnedHero, "Test/RespawnedHero");
        deathScreen = &world().createObject("CanvasDied");
        // Starts hidden, so that finding it active later shows that the death opened it.
        deathScreen->setOwnActive(false);
        gm.canvasDied = deathScreen;
        manager = gm;
        start = &world().createObject("Start");
        start->setPosition({-6, 0.6f, 0});
        world().createObject("Respawn").add<game::Respawn>();
        // Two levels below the hero, which lets the corpse test tell a change to the direct
        // children from one that reaches deeper.
        torso = &hero().child(0)->child(0)->add<engine::SpriteView>();
        // Written on every call, so a test that wants another number of lives must set it after
        // enter().
        G::lives = 3;
        settle();
        pc().trueDeadSkull = namedTemplate("Skull");
        pc().deadBubbles = namedTemplate("Bubbles");
    }

    // Looks at root objects only and skips those already marked for destruction, so a dropped item
    // counts only when it is not attached to the hero.
    int countNamed(const std::string& name) {
        int n = 0;
        for (engine::Object* o : world().roots())
            if (o->name() == name && !o->pendingDestroy()) ++n;
        return n;
    }

    engine::Ref<game::GameManager> manager;
    engine::Object* deathScreen = nullptr;
    engine::Object* start = nullptr;
    engine::SpriteView* torso = nullptr;
};

// --- The corpse -------------------------------------------------------------------------------------

struct CorpseCase {
    // The first flags describe how he dies; sorting, hops and throughGround are what the corpse
    // must then do.
    const char* name;
    bool frozen = false;
    bool swimming = false;
    bool lava = false;
    bool trolley = false;
    // Also tells whether the corpse changes its layers at all: "Default" stands for a body left as
    // it was.
    const char* sorting;
    bool hops;
    bool throughGround;
};

// Five ways to die, each in a fresh world. The state right after the call is checked before any
// frame runs, then the movement over the next 46 frames.
TEST(HeroDeath, TheCorpseChangesLayersAndHopsThroughTheGroundOrSinks) {
    const std::vector<CorpseCase> cases = {
        {.name = "on foot", .sorting = "TOP", .hops = true, .throughGround = true},
        {.name = "frozen", .frozen = true, .sorting = "TOP", .hops = false, .throughGround = true},
        {.name = "in water", .swimming = true, .sorting = "Default", .hops = false, .throughGround = false},
        {.name = "in lava", .lava = true, .sorting = "EnemiesSL", .hops = true, .throughGround = true},
        {.name = "on the trolley", .trolley = true, .sorting = "Default", .hops = false, .throughGround = false},
    };
    for (const CorpseCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld w;
        w.enter("Map01");
        game::PlayersController& pc = w.pc();
        // The frozen state is carried by the controller's field named moved.
        pc.moved = c.frozen;
        pc.isSwimming = c.swimming;
        G::lavaDead = c.lava;
        G::playerOnTrolley = c.trolley;
        // A sideways speed to lose: death must stop it, except on the trolley.
        w.body().setVelocity({2, 0});
        float mass = w.body().mass();

        pc.PlayerIsDead(true);
        EXPECT_TRUE(pc.isDead);
        EXPECT_TRUE(G::playerIsDead);
        EXPECT_FALSE(pc.isHurt);
        EXPECT_FALSE(pc.playerInputEnabled);
        EXPECT_TRUE(w.anim("die"));
        EXPECT_EQ(w.countNamed("Skull(Clone)"), 1);
        EXPECT_EQ(w.countNamed("Bubbles(Clone)"), c.swimming ? 1 : 0);
        // In water and on the trolley the corpse keeps its layers.
        bool corpseLayers = std::string(c.sorting) != "Default";
        int remains = engine::Layers::index("Remains");
        EXPECT_EQ(w.hero().layer() == remains, corpseLayers);
        EXPECT_EQ(w.hero().child(0)->layer() == remains, corpseLayers);
        // The object layer changes one level deep, but the sorting layer must reach the sprite on
        // this deeper object.
        EXPECT_NE(w.hero().child(0)->child(0)->layer(), remains) << "only the direct children";
        EXPECT_EQ(w.torso->sortingLayer, c.sorting);
        if (c.trolley) {
            EXPECT_EQ(w.vel(), (engine::Vec2{2, 0})) << "the ride keeps its speed";
        } else {
            EXPECT_FLOAT_EQ(w.vel().x, 0);
            // The hop is an upward speed of 10 set at once; a frozen or swimming corpse starts
            // from rest.
            EXPECT_FLOAT_EQ(w.vel().y, c.hops ? 10.0f : 0.0f);
        }
        // As a trigger the collider no longer rests on the ground, which lets the corpse drop
        // through it.
        EXPECT_EQ(pc.cc->isTrigger(), c.throughGround);

        w.frames(6);
        // In water the body gains 0.25 in mass, and after six frames it is still that one
        // addition.
        EXPECT_FLOAT_EQ(w.body().mass(), c.swimming ? mass + 0.25f : mass);
        float startY = w.pos().y;
        // With the 6 frames above this is 0.92 s after the death, still short of the second after
        // which the corpse is replaced.
        w.frames(40);
        if (c.hops) {
            EXPECT_GT(w.pos().y, startY + 3) << "the corpse hops up before it falls";
        } else if (c.throughGround) {
            EXPECT_LT(w.pos().y, 0) << "the corpse falls through the ground";
        }
        // The globals outlive the world of one case; without the reset lavaDead or playerOnTrolley
        // would carry over into the next.
        game::GlobalVarsInGame::resetToDefaults();
    }
}

// The item follows from what is equipped, the shield from G::hasShield: an owned shield falls even
// with empty hands.
TEST(HeroDeath, TheDyingHeroDropsTheItemInHandAndTheShield) {
    struct Case {
        const char* name;
        bool sword, bow, torch, hammer, shield;
        const char* item; // nullptr: none
    };
    const std::vector<Case> cases = {
        {"sword", true, false, false, false, false, "FallingSword(Clone)"},
        {"bow", false, true, false, false, false, "FallingBow(Clone)"},
        {"torch", false, false, true, false, false, "FallingTorch(Clone)"},
        {"hammer", false, false, false, true, true, "FallingHammer(Clone)"},
        {"nothing in hand, shield owned", false, false, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld w;
        w.enter("Map01");
        game::PlayersController& pc = w.pc();
        pc.fallingSword = namedTemplate("FallingSword");
        pc.fallingBow = namedTemplate("FallingBow");
        pc.fallingTorch = namedTemplate("FallingTorch");
        pc.fallingHammer = namedTemplate("FallingHammer");
        pc.fallingShield = namedTemplate("FallingShield");
        pc.swordEquiped = c.sword;
        pc.bowEquiped = c.bow;
        pc.torchEquiped = c.torch;
        pc.hammerEquiped = c.hammer;
        G::hasShield = c.shield;
        // Lit in all cases, so that only dropping the torch can explain its going out.
        G::torchIsOn = true;
        // Taken before the death, because the items appear 0.5 above this very spot.
        engine::Vec2 at = w.pos();

        pc.PlayerIsDead(true);
        int items = 0;
        for (const char* name :
             {"FallingSword(Clone)", "FallingBow(Clone)", "FallingTorch(Clone)", "FallingHammer(Clone)"}) {
            int n = w.countNamed(name);
            items += n;
            if (c.item && name == std::string(c.item)) {
                ASSERT_EQ(n, 1);
                engine::Object* dropped = w.world().findByName(name);
                EXPECT_EQ(dropped->position(), (engine::Vec3{at.x, at.y + 0.5f, 0}));
            }
        }
        // Counts over all four kinds, so a wrong item beside the right one fails as well.
        EXPECT_EQ(items, c.item ? 1 : 0);
        EXPECT_EQ(w.countNamed("FallingShield(Clone)"), c.shield ? 1 : 0);
        EXPECT_EQ(G::torchIsOn, !c.torch) << "the dropped torch goes out";
        game::GlobalVarsInGame::resetToDefaults();
    }
}

// --- The hand-off and the revival -------------------------------------------------------------------

TEST(HeroDeath, ASecondAfterTheDeathTheBodyIsReplacedAtTheStartAndRevived) {
    DeathWorld w;
    w.enter("Map01");
    game::PlayersController& pc = w.pc();
    // The Ref turns false when its object is destroyed, so it can be asked after the body is gone,
    // where a plain pointer would dangle.
    engine::Ref<engine::Object> corpse = &w.hero();
    pc.PlayerIsDead(true);
    EXPECT_TRUE(pc.hasPendingCall("PauseToRespawn"));

    // The two waits bracket the second: at 0.96 s the corpse is still there, at 1.04 s it has been
    // replaced.
    w.seconds(0.96);
    EXPECT_TRUE(corpse) << "the corpse lasts a second";
    EXPECT_TRUE(pc.isDead);
    w.seconds(0.08);
    EXPECT_FALSE(corpse);
    engine::Ref<game::PlayerOneScript> body = w.world().findFirst<game::PlayerOneScript>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->object().position().x, w.start->position().x);
    // The controller outlives the body: the same pc that died is revived and takes over the new
    // one.
    EXPECT_FALSE(pc.isDead);
    EXPECT_FALSE(G::playerIsDead);
    EXPECT_TRUE(pc.playerInputEnabled);
    EXPECT_FALSE(G::respawnCalled);
    // The controller picks up the new body in its own frame, not at the moment of the revival.
    w.frames(1);
    EXPECT_EQ(pc.playerOne.get(), &body->object()) << "the controller drives the new body";
}

TEST(HeroDeath, TheLastLifeShowsTheDeathScreenAndNeverRespawns) {
    DeathWorld w;
    w.enter("Map01");
    // Set after enter(), which puts the lives back to 3.
    G::lives = -1;
    engine::Ref<engine::Object> corpse = &w.hero();
    w.pc().PlayerIsDead(true);
    EXPECT_TRUE(w.deathScreen->ownActive());
    // No respawn is scheduled at all, rather than one that is cancelled later; the two seconds
    // that follow confirm it.
    EXPECT_FALSE(w.pc().hasPendingCall("PauseToRespawn"));
    w.seconds(2);
    EXPECT_TRUE(corpse);
    EXPECT_TRUE(w.pc().isDead);
}

TEST(HeroDeath, ARespawnPendingAcrossASceneChangeIsDropped) {
    DeathWorld w;
    w.enter("Map01");
    w.pc().PlayerIsDead(true);
    // Half of the waiting time, so the respawn is still pending when the scene changes.
    w.seconds(0.5);
    w.enter("Map02");
    engine::Ref<engine::Object> newMapHero = &w.hero();
    EXPECT_FALSE(w.pc().isDead) << "the new scene starts alive";
    // Well past the moment when the old call would have come due.
    w.seconds(1.5);
    EXPECT_TRUE(newMapHero) << "the old death must not remove the new map's hero";
    // Exactly one body: the old map's respawn must neither remove the hero nor add a second one.
    EXPECT_EQ(w.world().findAll<game::PlayerOneScript>().size(), 1u);
    EXPECT_FALSE(G::respawnCalled);
}

// --- Electrocution ----------------------------------------------------------------------------------

TEST(HeroShock, TheJoltKicksFiveTimesOverOneSecondWithXFrozen) {
    herokit::SceneSpec spec;
    // High enough that he does not land during the jolt, since a landing would also make the
    // vertical speed jump.
    spec.heroAt = {0, 30};
    DeathWorld w(spec);
    w.enter("Map01");
    game::PlayersController& pc = w.pc();
    pc.Electrified();
    EXPECT_TRUE(pc.isElectrified);
    EXPECT_TRUE(w.anim("electrified"));
    // Compared as a whole: FreezeX replaces the usual FreezeRotation, which has to be back once
    // the jolt is over.
    EXPECT_EQ(w.body().constraints(), engine::BodyConstraints::FreezeX);

    int kicks = 1; // the first comes at once
    float last = w.vel().y;
    for (int i = 0; i < 60; ++i) {
        w.frames(1);
        float now = w.vel().y;
        // Gravity only lowers the speed, so a rise of more than 2 within one frame is a kick.
        if (now - last > 2) ++kicks;
        last = now;
        // The loop runs for 1.2 s, but the freeze is checked for the first 0.9 s only, clear of
        // the moment it ends.
        if (i < 45) {
            EXPECT_EQ(w.body().constraints(), engine::BodyConstraints::FreezeX);
        }
    }
    EXPECT_EQ(kicks, 5);
    EXPECT_FALSE(pc.isElectrified);
    EXPECT_FALSE(w.anim("electrified"));
    EXPECT_EQ(w.body().constraints(), engine::BodyConstraints::FreezeRotation);
}

// --- The exit door ----------------------------------------------------------------------------------

struct ExitDoor {
    engine::Object* door = nullptr;
    engine::Object* target = nullptr;
};

// The order of creation matters: the walk-in target has to be the door's third child, after two
// others, for ExitDoor() to take it as the exit point.
ExitDoor makeExitDoor(engine::World& world, float targetX, float targetY) {
    ExitDoor d;
    d.door = &world.createObject("Door");
    world.createObject("Frame", d.door);
    world.createObject("Light", d.door);
    d.target = &world.createObject("WalkIn", d.door);
    d.target->setPosition({targetX, targetY, 0});
    return d;
}

TEST(HeroExit, OnTheGroundTheHeroWalksStraightToTheDoorsTargetAtThreeUnitsASecond) {
    DeathWorld w;
    w.enter("Map01");
    game::PlayersController& pc = w.pc();
    float y = w.pos().y;
    ExitDoor d = makeExitDoor(w.world(), 2, y);
    engine::Vec2 from = w.pos();
    pc.ExitDoor(*d.door);
    EXPECT_FALSE(pc.playerInputEnabled);
    EXPECT_TRUE(pc.goToExit);
    EXPECT_EQ(pc.exitPoint.get(), d.target);

    w.seconds(0.5);
    EXPECT_TRUE(w.anim("walking"));
    // Three units a second for half a second make 1.5; the tolerance allows for the frames around
    // the start.
    EXPECT_NEAR(w.pos().x - from.x, 1.5f, 0.1f);
    w.seconds(1);
    // At that speed 1.5 s would cover 4.5 units, so he must have been stopped at the target
    // instead of walking past it.
    EXPECT_FLOAT_EQ(w.pos().x, 2) << "it stops exactly on the target";
}

TEST(HeroExit, InTheAirOnlyTheInputStopsAndTheWalkStartsOnLanding) {
    herokit::SceneSpec spec;
    spec.heroAt = {0, 3};
    DeathWorld w(spec);
    // Uses load() and not enter(), whose settle() would bring him down to the ground before the
    // test begins.
    w.load("Map01");
    game::PlayersController& pc = w.pc();
    w.frames(2);
    ASSERT_FALSE(pc.isGrounded);
    ExitDoor d = makeExitDoor(w.world(), 3, 0.6f);
    pc.ExitDoor(*d.door);
    // The first report in the air takes the input away but does not start the walk, so it has to
    // be repeated after landing.
    EXPECT_FALSE(pc.playerInputEnabled);
    EXPECT_FALSE(pc.goToExit);

    ASSERT_GT(w.until([&] { return pc.isGrounded; }), 0);
    // The door trigger reports the hero every step; on the ground the walk begins.
    pc.ExitDoor(*d.door);
    EXPECT_TRUE(pc.goToExit);
}

TEST(HeroExit, AnExitDoorTriggerStartsTheWalkWhenTheHeroFacesTheWayOut) {
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "exit behind him" : "exit ahead");
        DeathWorld w;
        w.enter("Map01");
        // Set before the trigger exists, so that the first contact is judged with it. With the
        // exit behind him the trigger must change nothing: no walk, and the input stays on.
        G::reverseExit = reverse;
        ExitDoor d = makeExitDoor(w.world(), 4, w.pos().y);
        // The door template: the trigger under the door, whose third child is the walk-in target.
        engine::Object& trigger = w.world().createObject("DoorTrigger", d.door);
        trigger.setTag("ExitDoor");
        // Placed around the spot where the hero stands, so the contact comes without his moving.
        trigger.setPosition({0, 0.6f, 0});
        auto& box = trigger.add<engine::BoxCollider>();
        box.setSize({1, 2});
        box.setTrigger(true);
        w.frames(3);
        EXPECT_EQ(w.pc().goToExit, !reverse);
        EXPECT_EQ(w.pc().playerInputEnabled, reverse);
        if (!reverse) {
            EXPECT_EQ(w.pc().exitPoint.get(), d.target);
        }
        // Clears reverseExit and the other globals before the next round builds its world.
        game::GlobalVarsInGame::resetToDefaults();
    }
}

TEST(HeroExit, LandingInTheCompletionSceneFiresItsAnimation) {
    DeathWorld w;
    w.enter("Map01");
    // Called directly, without a fall or a landing; the animator flag must be set at once, before
    // a frame runs.
    w.pc().AnimCompleteLvl();
    EXPECT_TRUE(w.anim("fallLvlComp"));
}

} // namespace
