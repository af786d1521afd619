// Health, death and respawn: the booking of a hit (helmet, armour, sounds), the lives running out into
// the death screen, the statue and god-mode respawns that cost no life, where the new body stands, the
// reset pulse, the trolley rebuild, and the level reload.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/damage/soul_hurt.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Gravity is off so that a body stays exactly where it was placed, which lets the tests compare
// positions for equality. The wearingHelmet reference is a path through the children, so the names
// PlayerOneParent, Sprites and KHelmet have to stay in step with it.
constexpr const char* kArmouredHero = R"({
  "name": "PlayerOneParent", "tag": "PlayerOne", "layer": "Player",
  "components": [
    { "type": "Body", "fields": { "gravityScale": 0 } },
    { "type": "CapsuleCollider", "fields": { "size": [0.5, 0.8] } },
    { "type": "PlayerOneScript", "fields": { "wearingHelmet": { "ref": "PlayerOneParent/Sprites/KHelmet" } } } ],
  "children": [ { "name": "Sprites", "children": [ { "name": "KHelmet" } ] } ] })";

// The armourless counterpart has the same tag, layer and collider size, but its PlayerOneNaked
// flag is set and there is no KHelmet child or wearingHelmet reference. The tests read that flag
// to tell which of the two kinds of body stands in the scene.
constexpr const char* kNakedHero = R"({
  "name": "PlayerOneNaked", "tag": "PlayerOne", "layer": "Player",
  "components": [
    { "type": "Body", "fields": { "gravityScale": 0 } },
    { "type": "CapsuleCollider", "fields": { "size": [0.5, 0.8] } },
    { "type": "PlayerOneScript", "fields": { "PlayerOneNaked": true } } ],
  "children": [ { "name": "Sprites" } ] })";

// The death screen: shown, it plays one second, then its closing state ends the game or reloads the map.
constexpr const char* kDeathScreenController = R"({
  "name": "DeathScreen", "parameters": [],
  "layers": [ { "name": "Base", "default": "Shown", "states": [
    { "name": "Shown", "length": 1, "transitions": [ {"to": "Closing", "exitTime": 1} ] },
    { "name": "Closing", "length": 1, "loop": true, "hooks": ["DieExitRebootLvl"] } ] } ]
})";

// The tests look sounds up by these names. All three armour names are needed because a hit draws
// one of them, and a hit that is booked counts as heard when any of the three plays.
const std::vector<std::string> kSounds = {"hitArmor0", "hitArmor1", "hitArmor2", "dead", "reallyDead"};

// A map around the hero's body: the kit's managers (found by type, not running) with the hero templates,
// a sound manager with the sounds of health and death, the respawner with "Start" and "Parenting", and
// the death screen.
class HealthTest : public bodykit::BodyTest {
protected:
    // The order matters. buildMap sets startingHealth and the templates before the first frame,
    // because the full health is taken over in that frame. The lives are set last, so the count
    // the tests start from is 4 whatever that frame does to the global state.
    HealthTest() {
        world().setBuildList({"MainMenu", "Map01"});
        enterScene("Map01");
        buildMap();
        runFrames(1); // the respawner finds its scene, the game-wide state its full health
        G::lives = 4;
    }

    void buildMap() {
        globals->startingHealth = 3;
        manager->playerOne = gamekit::templateFrom(kArmouredHero, "Test/Hero");
        manager->playerOneNaked = gamekit::templateFrom(kNakedHero, "Test/HeroNaked");

        engine::Object& soundObject = world().createStaged("SoundManager");
        sound = &soundObject.add<game::SoundManager>();
        for (const std::string& name : kSounds)
            sound->sounds.push_back({name, std::make_shared<engine::Clip>(engine::Clip{name, 0.5}), 1, 1, false, {}});
        // The sound list is filled before the commit, so the manager joins the scene with all five
        // sounds already in place.
        world().commitStaged(soundObject);

        start = &make("Start");
        // The start lies away from (0, 0, 0), where the hero bodies are made, so a position check
        // can tell a respawned body from one that was left alone.
        start->setPosition({-5, 2, 0});
        parenting = &make("Parenting");
        respawn = &makeWith<game::Respawn>("Respawn");

        deathScreen = &make("CanvasDied");
        deathScreen->add<engine::StateAnimator>().controller = engine::AnimController::fromJson(kDeathScreenController);
        // The screen starts hidden. Its own active flag is what the tests read to learn whether
        // the last life has gone, so it must be false before the first death.
        deathScreen->setOwnActive(false);
        manager->canvasDied = deathScreen;
    }

    // A name that is not in the list, or a sound that has no source yet, also gives false. A check
    // that something is silent therefore proves something only for a name that kSounds holds.
    bool playing(const std::string& name) const {
        for (const game::Sound& s : sound->sounds)
            if (s.name == name) return s.source && s.source->isPlaying();
        return false;
    }
    // Counts the sounds in the list only. The music plays on a source of its own, audioSrcMusic,
    // so a test can expect exactly one sound while the song runs.
    int playingCount() const {
        int n = 0;
        for (const game::Sound& s : sound->sounds)
            if (s.source && s.source->isPlaying()) ++n;
        return n;
    }
    // Stops what an earlier row or hit left playing, so that the next check hears only its own
    // hit. The music source is not touched.
    void silence() {
        for (game::Sound& s : sound->sounds)
            if (s.source) s.source->stop();
    }

    // Something that hurts, with no contact of its own: the tests hand it to the health check.
    engine::Object& hurting(int damage, const std::string& name = "Spike") {
        // The object gets a tag and a HurtPlayer but no collider, so physics cannot report it and
        // damage is booked only when a test calls CheckHealth with it. Tests may change the
        // HurtPlayer or add further components before that call.
        engine::Object& o = make(name);
        o.setTag("Hurt");
        o.add<game::HurtPlayer>().DamagePoints = damage;
        return o;
    }

    // The one body that is not being removed.
    engine::Ref<game::PlayerOneScript> body() { return world().findFirst<game::PlayerOneScript>(); }

    // A hero body at (0, 0) with the health the game-wide state holds then.
    bodykit::Hero heroWithHealth(int health) {
        // The game-wide health has to be set before the body is made, because the body takes its
        // health from there.
        globals->playerHealth = health;
        // Health and body kind go together: 1 means the armourless body, 2 the armoured body
        // without its helmet, and 3 the armoured body with it. A mismatch here would start a test
        // in a state that the hits themselves do not produce.
        bodykit::Hero h = makeHero({.naked = health == 1});
        runFrames(1);
        return h;
    }

    game::SoundManager* sound = nullptr;
    engine::Object* start = nullptr;
    engine::Object* parenting = nullptr;
    game::Respawn* respawn = nullptr;
    engine::Object* deathScreen = nullptr;
};

// --- Booking a hit ----------------------------------------------------------------------------------

struct HitCase {
    // One row is one hit on a fresh body. The last three fields have defaults, so a row names them
    // only when the hit is a shock, the body is electrified or the death is instant.
    const char* name;
    int health;
    int damage;
    // This is the health after the hit and one more frame, not plain subtraction. A row that dies
    // expects 3, because the refill has already happened by then: 1 minus 1 reads as 3.
    int expectHealth;
    bool armourSound;
    // Checked only for a body that began with more than 1 health and was not replaced, since in
    // the other rows there is no helmet sprite left to look at.
    bool helmetOnAfter;
    bool nakedAfter; // the armourless body replaced the armoured one
    bool dies;
    bool electricShock = false;
    bool bodyElectrified = false;
    bool instantDeath = false;
};

// Each row starts from 4 lives and books a single hit. In "2 to 1 loses the armour" the damage of
// 1 leaves health 1, the old body goes and an armourless one stands at the same place, blinking
// and unable to take damage. With damage 2 the hero dies at once, and the armour change is
// skipped. In the instant death row DamagePoints is 0 and full health does not help: a life goes
// and the helmet stays on the corpse.
TEST_F(HealthTest, AHitLowersHealthAndTakesTheHelmetThenTheArmour) {
    const std::vector<HitCase> cases = {
        {"3 to 2 loses the helmet", 3, 1, 2, true, false, false, false},
        {"2 to 1 loses the armour", 2, 1, 1, true, false, true, false},
        {"1 to 0 dies and refills", 1, 1, 3, false, false, false, true},
        {"2 straight to 0 dies without armour change", 2, 2, 3, false, false, false, true},
        {"a shock keeps the helmet", 3, 1, 2, true, true, false, false, true},
        {"a shock keeps the armour", 2, 1, 1, true, false, false, false, true},
        {"an electrified body keeps its armour", 2, 1, 1, true, false, false, false, false, true},
        {"instant death at full health", 3, 0, 3, false, true, false, true, false, false, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that dies leaves 3 lives and a dead controller behind, and may leave a respawn
        // marked as under way. All three are put back, or the next row would be judged by the
        // state of the one before.
        G::lives = 4;
        G::respawnCalled = false;
        controller->isDead = false;
        bodykit::Hero h = heroWithHealth(c.health);
        // The reference turns empty when its object is removed, so it can be asked later whether
        // the first body still exists.
        engine::Ref<engine::Object> armoured = h.object;
        h.body->isElectrified = c.bodyElectrified;
        engine::Object& spike = hurting(c.damage);
        spike.get<game::HurtPlayer>()->electricShock = c.electricShock;
        spike.get<game::HurtPlayer>()->instantDeath = c.instantDeath;
        silence();

        manager->CheckHealth(*h.object, spike);
        // The armour sound is read directly after the check, before time moves on. The frame that
        // follows carries out the removal of a replaced body, which the checks further down rely
        // on.
        bool armourSound = playing("hitArmor0") || playing("hitArmor1") || playing("hitArmor2");
        runFrames(1);

        EXPECT_EQ(globals->playerHealth, c.expectHealth);
        EXPECT_EQ(armourSound, c.armourSound);
        EXPECT_EQ(G::lives, c.dies ? 3 : 4);
        EXPECT_EQ(controller->isDead, c.dies);
        EXPECT_EQ(playing("dead"), c.dies);
        engine::Ref<game::PlayerOneScript> now = body();
        ASSERT_TRUE(now);
        EXPECT_EQ(!armoured, c.nakedAfter);
        // The row that starts with 1 health is armourless from the beginning, so the flag is
        // expected there too, although no body was replaced.
        EXPECT_EQ(now->PlayerOneNaked, c.nakedAfter || c.health == 1);
        if (c.nakedAfter) {
            EXPECT_EQ(now->object().position(), (engine::Vec3{0, 0, 0}));
            EXPECT_TRUE(now->startBlinking);
            EXPECT_FALSE(now->canReciveDamage);
        }
        // An armourless body has no helmet, and after an armour change the sprite in h belonged to
        // the body that was removed. Both cases must be left out before the sprite is touched.
        if (c.health > 1 && !c.nakedAfter) {
            EXPECT_EQ(h.helmetSprite->object().ownActive(), c.helmetOnAfter);
        }

        // The row may have left the first body or its replacement, so the bodies are collected by
        // type instead of through h. Otherwise body() in the next row could find a stale one.
        for (game::PlayerOneScript* b : world().findAll<game::PlayerOneScript>())
            world().destroy(&b->object());
        world().destroy(&spike);
        // A death leaves a delayed call waiting on the controller. If it were not cancelled, it
        // could fire while a later row runs and put an extra body into the scene.
        controller->cancelCalls("PauseToRespawn");
        runFrames(1);
    }
}

TEST_F(HealthTest, ArmourSoundIsOneOfThreeDrawnEvenly) {
    // The random draws are scripted, so the test does not depend on chance: draws 0, 1 and 2 must
    // play hitArmor0, hitArmor1 and hitArmor2 in that order.
    engine::Random::global().scriptIntegers({0, 1, 2});
    for (const char* name : {"hitArmor0", "hitArmor1", "hitArmor2"}) {
        silence();
        manager->LoseArmorSound();
        EXPECT_TRUE(playing(name)) << name;
        // Exactly one sound may play, so a call that started a second one beside the right one
        // would fail here.
        EXPECT_EQ(playingCount(), 1);
    }
}

// --- Lives ------------------------------------------------------------------------------------------

TEST_F(HealthTest, LivesRunFromFourBelowZeroIntoTheDeathScreen) {
    // What one death must leave behind. healthAfter is 3 when a respawn follows, because the
    // refill comes with the death itself and not with the new body; after the last life it stays
    // 0.
    struct Death {
        int livesAfter;
        const char* sound;
        int healthAfter;
        bool respawns;
    };
    // Four lives give five deaths. The count goes 3, 2, 1, 0 with a respawn each time, and only
    // the fifth death takes it to -1, plays the other sound and shows the death screen. Zero lives
    // left is therefore still a playable state.
    const std::vector<Death> deaths = {
        {3, "dead", 3, true}, {2, "dead", 3, true},         {1, "dead", 3, true},
        {0, "dead", 3, true}, {-1, "reallyDead", 0, false},
    };
    // The music plays until the last life goes.
    auto music = std::make_shared<engine::Clip>(engine::Clip{"song", 100});
    // The volume of 0.3 lies apart from both silence and full volume, so the check can tell music
    // left alone from music that was muted or reset.
    sound->audioSrcMusic->clip = music;
    sound->audioSrcMusic->volume = 0.3f;
    sound->audioSrcMusic->play();

    heroWithHealth(1);
    for (size_t i = 0; i < deaths.size(); ++i) {
        const Death& d = deaths[i];
        SCOPED_TRACE("death " + std::to_string(i + 1));
        engine::Ref<game::PlayerOneScript> victim = body();
        ASSERT_TRUE(victim);
        // A respawned body has full health, and a hit of 1 would only cost it the helmet. Lowering
        // the body's own health to 1 makes every hit in this loop fatal.
        victim->playerHealth = 1;
        silence();
        manager->CheckHealth(victim->object(), hurting(1));

        EXPECT_EQ(G::lives, d.livesAfter);
        EXPECT_TRUE(playing(d.sound));
        EXPECT_EQ(playingCount(), 1);
        EXPECT_EQ(globals->playerHealth, d.healthAfter);
        EXPECT_TRUE(controller->isDead);
        EXPECT_TRUE(G::playerIsDead);
        EXPECT_FALSE(controller->playerInputEnabled);
        EXPECT_EQ(deathScreen->ownActive(), !d.respawns);
        EXPECT_FLOAT_EQ(sound->audioSrcMusic->volume, d.respawns ? 0.3f : 0.0f);

        // The two waits enclose the one-second delay: at 0.9 s the corpse must still be there, at
        // 1.1 s the respawn must have happened. Changing the delay means moving both.
        runSeconds(0.9);
        EXPECT_TRUE(victim) << "the corpse lies there for a second";
        runSeconds(0.2);
        EXPECT_EQ(!victim, d.respawns);
        engine::Ref<game::PlayerOneScript> next = body();
        ASSERT_TRUE(next);
        if (d.respawns) {
            EXPECT_EQ(next->object().position(), start->position());
            EXPECT_EQ(next->object().parent(), parenting);
            EXPECT_FALSE(controller->isDead);
            EXPECT_FALSE(G::playerIsDead);
            EXPECT_FALSE(G::respawnCalled);
            next->playerHealth = 1;
        } else {
            // After the last life the body found is the same object as the victim, so the check
            // covers two things: the corpse was not removed and no new body was added beside it.
            EXPECT_EQ(next.get(), victim.get()) << "no new body after the last life";
            EXPECT_TRUE(controller->isDead);
        }
    }
}

struct ClosingCase {
    const char* name;
    bool easy;
    const char* scene;
};

// Uses the whole health fixture and adds the parameter, so both outcomes run through the same
// death with only the easy mode flag and the expected scene changed.
class DeathScreenTest : public HealthTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(DeathScreenTest, ClosingReloadsTheMapInEasyModeAndEndsTheGameOtherwise) {
    const ClosingCase& c = GetParam();
    // The marker belongs to the current visit of the scene and vanishes with it. The easy row
    // needs it: the map reloads under the same name, Map01, so the scene name alone could not show
    // that a load took place.
    engine::Ref<engine::Object> marker = &make("ThisVisit");
    make("Exit").add<game::EndMap>();
    G::easyMode = c.easy;
    // With 0 lives the next death takes the count to -1, so a single hit is enough to bring up the
    // death screen.
    G::lives = 0;
    heroWithHealth(1);
    manager->CheckHealth(body()->object(), hurting(1));
    ASSERT_TRUE(deathScreen->ownActive());
    // The screen's first state lasts one second and the hook sits in the state after it. At 0.9 s
    // nothing may have been loaded, while at 1.2 s the hook has run and the scene has changed.
    runSeconds(0.9);
    EXPECT_TRUE(marker) << "the screen plays before it closes";
    runSeconds(0.3);
    EXPECT_FALSE(marker) << "a scene was loaded";
    EXPECT_EQ(world().activeScene().name, c.scene);
    EXPECT_EQ(G::lives, 4) << "either way the next try starts with four lives";
}

// The row names become part of the test names, so they have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Health, DeathScreenTest,
                         ::testing::Values(ClosingCase{"Easy", true, "Map01"}, ClosingCase{"Hard", false, "MainMenu"}),
                         [](const ::testing::TestParamInfo<ClosingCase>& p) { return std::string(p.param.name); });

// --- Respawns that cost no life ---------------------------------------------------------------------

TEST_F(HealthTest, AKillWithTheStatueStandingCostsNoLifeAndRespawnsThereWithFullHealth) {
    engine::Object& statue = make("Statue");
    statue.setPosition({7, 3, 0});
    // Both the statue and its enabled flag are set here, because this kill runs through
    // CheckHealth. The placement test further down sets the statue alone, and that already decides
    // where the body stands.
    G::ephemeralCheckpoint = &statue;
    G::ephemeralCheckpointEnabled = true;
    bodykit::Hero h = heroWithHealth(1);
    engine::Ref<engine::Object> victim = h.object;

    manager->CheckHealth(*h.object, hurting(1));
    EXPECT_EQ(G::lives, 4);
    // This death differs from one that costs a life: the controller does not count as dead and no
    // death sound plays. The input is switched off all the same, and comes back once the new body
    // stands.
    EXPECT_FALSE(controller->isDead) << "only the corpse plays";
    EXPECT_FALSE(controller->playerInputEnabled);
    EXPECT_FALSE(playing("dead"));

    runSeconds(1.1);
    EXPECT_FALSE(victim);
    engine::Ref<game::PlayerOneScript> next = body();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->object().position(), (engine::Vec3{7, 3, 0}));
    // The body was hit at health 1, so 3 can only come from a refill. A respawn at the statue
    // restores the health even though no life was paid for it.
    EXPECT_EQ(globals->playerHealth, 3);
    EXPECT_EQ(G::lives, 4);
    EXPECT_TRUE(controller->playerInputEnabled);
}

struct GodCase {
    const char* name;
    // Turns a plain hurting object into the hazard of the row. It runs after the object has its
    // HurtPlayer, which the instant death row needs, and a lambda must capture nothing to fit this
    // pointer.
    void (*mark)(engine::Object&);
    bool kills;
    bool lava = false;
};

// In god mode the kind of hazard decides, not its damage. An ordinary hit and even instant death
// leave the body where it is, while a death line, a soul and lava each bring a respawn at the
// start after about a second. No row costs a life or changes the health.
TEST_F(HealthTest, GodModeLetsOnlyDeathLinesSoulsAndLavaKill) {
    const std::vector<GodCase> cases = {
        {"ordinary", [](engine::Object&) {}, false},
        {"instant death", [](engine::Object& o) { o.get<game::HurtPlayer>()->instantDeath = true; }, false},
        {"death line", [](engine::Object& o) { o.add<game::DeathLineScript>(); }, true},
        {"night soul", [](engine::Object& o) { o.add<game::SoulHurt>(); }, true},
        {"lava", [](engine::Object& o) { o.add<game::MovingLava>(); }, true, true},
    };
    for (const GodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // These flags are global and outlast a row. Without the reset, a kill in one row would
        // make the checks of the next pass or fail for the wrong reason.
        G::godModeUsedDetected = false;
        G::lavaDead = false;
        G::playerIsDeadOnGodMode = false;
        G::playerIsDead = false;
        G::lives = 4;
        G::godMode = true;
        controller->EnableInGameInput();
        // DeadGod ignores calls while the cool-down runs, so each row has to begin with it at
        // zero, whatever the row before left.
        manager->DeadGodCoolDown = 0;
        controller->isDead = false;
        // Health 2 is chosen so that both mistakes would show: booked damage would give 1, a
        // refill would give 3.
        bodykit::Hero h = heroWithHealth(2);
        engine::Ref<engine::Object> victim = h.object;
        engine::Object& hazardObject = hurting(1);
        c.mark(hazardObject);

        manager->CheckHealth(*h.object, hazardObject);
        // The use of god mode is noted in all rows, also where the hit does nothing else.
        EXPECT_TRUE(G::godModeUsedDetected);
        EXPECT_EQ(G::lavaDead, c.lava);
        EXPECT_EQ(G::playerIsDeadOnGodMode, c.kills);
        EXPECT_EQ(globals->playerHealth, 2) << "god mode never books damage";
        EXPECT_EQ(controller->playerInputEnabled, !c.kills);

        runSeconds(1.1);
        EXPECT_EQ(!victim, c.kills);
        EXPECT_EQ(G::lives, 4);
        EXPECT_EQ(globals->playerHealth, 2) << "a god-mode respawn does not refill health";
        engine::Ref<game::PlayerOneScript> now = body();
        ASSERT_TRUE(now);
        // A kill moves the hero to the start at (-5, 2, 0). Otherwise the first body must still
        // stand at the origin, so this check also catches a respawn that should not have happened.
        engine::Vec3 expected = c.kills ? start->position() : engine::Vec3{0, 0, 0};
        EXPECT_EQ(now->object().position(), expected);

        for (game::PlayerOneScript* b : world().findAll<game::PlayerOneScript>())
            world().destroy(&b->object());
        world().destroy(&hazardObject);
        runFrames(1);
    }
}

// DeadGod replaces the body and starts a cool-down of 1. A call during that time does nothing, so
// a hazard that reports twice cannot respawn the hero twice. The second argument is false in the
// first two calls and true in the last, and the body is replaced with either value.
TEST_F(HealthTest, ASecondGodRespawnWithinTheCoolDownIsIgnored) {
    heroWithHealth(3);
    engine::Ref<engine::Object> first = &body()->object();
    G::playerHasToRespawn = false;
    manager->DeadGod(first.get(), false);
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FLOAT_EQ(manager->DeadGodCoolDown, 1);

    // The first body is gone, so the new one has to be looked up again before the second call.
    engine::Ref<engine::Object> second = &body()->object();
    manager->DeadGod(second.get(), false);
    runFrames(1);
    EXPECT_TRUE(second) << "ignored while the cool-down runs";
    EXPECT_EQ(world().findAll<game::PlayerOneScript>().size(), 1u);

    // The cool-down is set to zero by hand instead of waiting for it. The last call then shows
    // that the second one was refused because of the cool-down and for no other reason.
    manager->DeadGodCoolDown = 0;
    manager->DeadGod(second.get(), true);
    runFrames(1);
    EXPECT_FALSE(second);
    // One body is left, which shows that the respawn replaces the old body instead of adding
    // another.
    EXPECT_EQ(world().findAll<game::PlayerOneScript>().size(), 1u);
}

// --- Where the new body stands ----------------------------------------------------------------------

struct PlaceCase {
    // The four flags say which of the global references are set before the respawn. checkPointGone
    // destroys the bowl after it was recorded, so the reference exists but leads to nothing.
    const char* name;
    bool statue;
    bool checkPoint;
    bool checkPointGone;
    bool mapRecorded;
    engine::Vec3 expect;
};

// The statue comes first, then the last checkpoint, then the start. The checkpoint counts only
// when the bowl still exists and its section is recorded as well; if either is lacking, the hero
// falls back to the start. With statue and checkpoint both set, the expected place is (7, 3, 0)
// and not (12, 1, 0).
TEST_F(HealthTest, TheNewBodyStandsAtTheStatueTheLastCheckpointOrTheStart) {
    const engine::Vec3 statueAt{7, 3, 0};
    const engine::Vec3 bowlAt{12, 1, 0};
    const engine::Vec3 startAt{-5, 2, 0};
    const std::vector<PlaceCase> cases = {
        {"nothing set", false, false, false, false, startAt},
        {"statue", true, false, false, false, statueAt},
        {"checkpoint", false, true, false, true, bowlAt},
        {"statue before checkpoint", true, true, false, true, statueAt},
        {"checkpoint destroyed", false, true, true, true, startAt},
        {"bowl without its section", false, true, false, false, startAt},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the global references, so a statue or bowl recorded in one row has to be
        // cleared before the next one sets its own.
        gamekit::resetGlobals();
        engine::Object& section = make("Section");
        engine::Object& bowl = make("Bowl", &section);
        bowl.setPosition(bowlAt);
        engine::Object& statue = make("Statue");
        statue.setPosition(statueAt);
        if (c.statue) G::ephemeralCheckpoint = &statue;
        if (c.checkPoint) G::lastCheckPoint = &bowl;
        if (c.mapRecorded) G::lastCheckPointMap = &section;
        // The bowl is destroyed before the hero is made, because heroWithHealth runs a frame and
        // by the time of the respawn the object is really gone.
        if (c.checkPointGone) world().destroy(&bowl);
        bodykit::Hero h = heroWithHealth(3);
        engine::Ref<engine::Object> corpse = h.object;

        manager->Respawning(h.object);
        // Respawning places the body within the call, and pTemp refers to it. No frame is run
        // before the checks, so the position is the one given at creation.
        engine::Ref<engine::Object> placed = respawn->pTemp;
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->position(), c.expect);
        EXPECT_EQ(placed->parent(), parenting);
        EXPECT_FALSE(G::respawnCalled);
        EXPECT_FALSE(G::playerHasToRespawn) << "cleared by the new body as it wakes";

        world().destroy(corpse.get());
        world().destroy(placed.get());
        world().destroy(&section);
        world().destroy(&statue);
        runFrames(1);
    }
}

TEST_F(HealthTest, ARespawnWithoutADeadBodyPlacesNothingAndLeavesTheNextOneFree) {
    // respawnCalled works as a lock on further respawns. A call without a body must release it
    // even though it places nothing, or no later respawn would be carried out.
    G::playerHasToRespawn = true;
    G::respawnCalled = true;
    respawn->RespawnPlayer(nullptr);
    EXPECT_FALSE(G::respawnCalled);
    EXPECT_FALSE(respawn->pTemp);

    heroWithHealth(3);
    // Now there is a body but no respawn was requested, and that is refused as well. Only the full
    // path through Respawning, which makes the request itself, places a body at the end.
    G::playerHasToRespawn = false;
    respawn->RespawnPlayer(&body()->object());
    EXPECT_FALSE(G::respawnCalled) << "a respawn nobody asked for places nothing either";
    EXPECT_FALSE(respawn->pTemp);

    manager->Respawning(&body()->object());
    EXPECT_TRUE(respawn->pTemp) << "the next respawn is not locked out";
}

// The flag must hold at 0.18 s and be off at 0.22 s, which encloses the fifth of a second from
// both sides.
TEST_F(HealthTest, TheHazardResetPulseLastsAFifthOfASecond) {
    heroWithHealth(3);
    manager->Respawning(&body()->object());
    EXPECT_TRUE(G::ResetTrapsNThings);
    runSeconds(0.18);
    EXPECT_TRUE(G::ResetTrapsNThings);
    runSeconds(0.04);
    EXPECT_FALSE(G::ResetTrapsNThings);
}

// The flag is global and outlives the scene, so the change of scene has to clear it. Nothing waits
// here: the pulse would still be running if the change did not end it.
TEST_F(HealthTest, AScenesChangeDuringThePulseEndsIt) {
    heroWithHealth(3);
    manager->Respawning(&body()->object());
    ASSERT_TRUE(G::ResetTrapsNThings);
    enterScene("Map01");
    EXPECT_FALSE(G::ResetTrapsNThings);
}

// --- The trolley ride -------------------------------------------------------------------------------

TEST_F(HealthTest, ARespawnRebuildsTheTrolleyAndItsRocks) {
    // One row says whether the hero rides, whether the map has a ride at all, and whether a
    // rebuild must follow. The second row shows that the templates decide: with them set, the
    // trolley is rebuilt even when nobody was riding.
    struct Case {
        const char* name;
        bool riding;
        bool sceneHasRide;
        bool rebuilt;
    };
    const std::vector<Case> cases = {
        {"riding", true, true, true},
        {"not riding, ride in the map", false, true, true},
        {"not riding, no ride", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::playerOnTrolley = c.riding;
        manager->newTrolley = c.sceneHasRide ? gamekit::templateFrom(R"({ "name": "Trolley", "components": [
            { "type": "TrolleyGrabber" } ] })",
                                                                     "Test/Trolley")
                                             : engine::TemplateRef{};
        // The trolley and rock templates are set or left empty together, so a row never has one
        // without the other.
        manager->startingRocks =
            c.sceneHasRide ? gamekit::templateFrom(R"({ "name": "Rocks" })", "Test/Rocks") : engine::TemplateRef{};
        engine::Object& oldTrolley = make("OldTrolley");
        oldTrolley.add<game::Trolley>();
        engine::Ref<engine::Object> oldTrolleyRef = &oldTrolley;
        engine::Ref<engine::Object> oldRocks = &make("OldRocks");
        oldRocks->add<game::RockExplode>();
        bodykit::Hero h = heroWithHealth(3);
        // Set after the old trolley and rocks began: each records its own place when it starts.
        manager->startingTrolleyPos = {20, 1};
        manager->startingRocksPos = {30, 4};

        manager->Respawning(h.object);
        EXPECT_FALSE(G::playerOnTrolley);
        // The old trolley is retagged within the call, while its removal takes effect only in the
        // next frame. Without a rebuild it must keep the tag it was made with.
        EXPECT_EQ(oldTrolley.tag(), c.rebuilt ? "Ground" : "Untagged");
        runFrames(1);
        EXPECT_EQ(!oldTrolleyRef, c.rebuilt);
        EXPECT_EQ(!oldRocks, c.rebuilt);
        // An instance carries the name of its template with "(Clone)" added, so the search cannot
        // hit the old objects, which have names of their own. It gives null when nothing was
        // rebuilt.
        engine::Object* trolley = world().findByName("Trolley(Clone)");
        engine::Object* rocks = world().findByName("Rocks(Clone)");
        EXPECT_EQ(trolley != nullptr, c.rebuilt);
        if (trolley && rocks) {
            EXPECT_EQ(trolley->position(), (engine::Vec3{20, 1, 0}));
            EXPECT_EQ(rocks->position(), (engine::Vec3{30, 4, 0}));
            // The new trolley must refer to the new rocks. A reference left empty or still leading
            // to the old ones would break the ride after the first respawn.
            EXPECT_EQ(trolley->get<game::TrolleyGrabber>()->rockIsTrigger.get(), rocks);
            world().destroy(trolley);
            world().destroy(rocks);
        }
        for (game::PlayerOneScript* b : world().findAll<game::PlayerOneScript>())
            world().destroy(&b->object());
        // Only the row without a rebuild still has the old pair, so each reference is tested
        // before it is used.
        if (oldTrolleyRef) world().destroy(oldTrolleyRef.get());
        if (oldRocks) world().destroy(oldRocks.get());
        runFrames(1);
    }
}

// --- The level reload -------------------------------------------------------------------------------

TEST_F(HealthTest, RebootLvlReloadsTheMapFromItsStartWithTheInventoryEmptied) {
    engine::Object& section = make("Section");
    // A complete checkpoint is recorded, bowl and section, which would otherwise be enough to
    // place the hero there. The reload has to undo it.
    G::lastCheckPointMap = &section;
    G::lastCheckPoint = &make("Bowl", &section);
    G::lives = 1;
    // Each value differs from its reset value, so a field that the reload forgets to clear shows
    // up. The coins and the start time are set for the opposite reason: they must survive.
    G::hasSword = true;
    G::bombCount = 3;
    G::totalCollectedCoins = 7;
    G::acumulatedArrows = 4;
    G::acumulatedPlungers = 2;
    G::acumulatedHammers = 3;
    G::acumulatedEArrows = 5;
    G::sceneStartTimes["Map01"] = 12;
    engine::Ref<engine::Object> marker = &make("ThisVisit");

    manager->RebootLvl();
    EXPECT_TRUE(G::gonnaChangeScene);
    // The section is forgotten within the call, and without it a bowl no longer counts as a
    // checkpoint. The bowl reference itself is checked only after the load.
    EXPECT_FALSE(G::lastCheckPointMap);
    EXPECT_EQ(G::lives, 4);
    EXPECT_FALSE(G::hasSword);
    EXPECT_EQ(G::bombCount, 0);
    EXPECT_EQ(G::totalCollectedCoins, 7) << "the coins carried stay";
    EXPECT_EQ(G::acumulatedArrows, 0);
    EXPECT_EQ(G::acumulatedPlungers, 0);
    EXPECT_EQ(G::acumulatedHammers, 0);
    EXPECT_EQ(G::acumulatedEArrows, 0);
    EXPECT_EQ(G::sceneStartTimes.count("Map01"), 1u) << "the level time runs on";
    EXPECT_TRUE(marker) << "the scene changes at the end of the frame";

    runFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_EQ(world().activeScene().name, "Map01");
    // The index is the place in the build list, where MainMenu is 0 and Map01 is 1.
    EXPECT_EQ(world().activeScene().index, 1);
    EXPECT_FALSE(G::lastCheckPoint) << "the hero starts at the start";
}

// --- The road of a death through a real contact -----------------------------------------------------

TEST_F(HealthTest, AFatalTouchKillsAndTheNewBodyStandsAtTheStartASecondLater) {
    bodykit::Hero h = heroWithHealth(1);
    engine::Ref<engine::Object> victim = h.object;
    // Here physics reports the touch, whereas the other tests hand the hazard to CheckHealth
    // themselves. The two frames give the contact time to arise and be handled.
    hazard({0.4f, 0, 0}, false);
    runFrames(2);
    EXPECT_TRUE(controller->isDead);
    EXPECT_EQ(G::lives, 3);
    EXPECT_TRUE(playing("dead"));
    // The corpse changes its layer at death, before the new body exists.
    EXPECT_EQ(h.object->layer(), engine::Layers::index("Remains"));

    // The wait goes just past the one-second delay, so the corpse has been replaced when the
    // checks run.
    runSeconds(1.05);
    EXPECT_FALSE(victim);
    engine::Ref<game::PlayerOneScript> next = body();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->object().position(), start->position());
    EXPECT_FALSE(controller->isDead);
    EXPECT_EQ(globals->playerHealth, 3);
}

} // namespace
