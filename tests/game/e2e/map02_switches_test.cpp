// The Map02 loft segment, as `make demo` runs it: the shipped data, the segment's input script from Map02 in
// easy mode. The hero climbs the ladder beside the start to the loft, takes the sword on show and strikes
// the levers on his way: the giant rock rolls to its stopper, the roof saw runs, the sliding gate rises and
// shuts behind him, the soil trap wakes the arrow thrower, the block drops and the hatch swings free; he
// takes the extra life, the coin, the money bag and the armour, and finds the hidden room with its bombs.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/weapons/change_quiver.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/doors_traps/hatch.hpp"
#include "game/level/pickups/hidden_map.hpp"
#include "game/level/pickups/object_respawner.hpp"
#include "game/level/pickups/pickupeffect.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Plays one scripted segment a single time and lets the test cases judge what came of it. The
// suite's set-up runs the segment with a callback that reads the world into one shared record,
// then stores the run and its trace there too. Cases about order and counts search the trace,
// those about positions, totals and end states read the record, and none of them advances the
// game. The record has to exist before play begins, and the global game state is reset after the
// last case.
const gamekit::Segment kSegment{
    .scene = "Map02", .input = "map02_switches.input", .frames = 900, .name = "map02-switches"};

// What the cases read of the world, taken frame by frame while the segment plays.
struct LoftRecord {
    // Assigned only when the play has returned, so the callback must not read it through the
    // record.
    gamekit::SegmentRun run;
    float rockStartX = 0, rockEndX = 0;
    bool rockHeldAtEnd = false;
    float gateClosedY = 0, gateHighestY = 0, gateEndY = 0;
    float blockStartY = 0, blockEndY = 0;
    float sawStartX = 0;
    // The extremes start far outside the map so that the first sample replaces both. If the saw is
    // never found they stay there, and both saw checks fail.
    float sawLowestX = 1e9f, sawHighestX = -1e9f;
    float hatchUpperAtEnd = 0;
    // Starts fully opaque: a cover that is missing or never fades leaves 1, which fails the check
    // for less than 1.
    float lowestCoverAlpha = 1;
    bool statueBannedInGateway = false;
    bool coinGone = false, bagGone = false;
    int mostEffects = 0;
    bool effectGoneAtEnd = true;
    bool dispenserStopped = false;
    bool crateBitsGone = false, rubbleGone = false;
    bool boxBelowShelf = false;
    bool heroQuiverWired = false;
    int livesAtEnd = 0, healthAtEnd = 0;
    int coinsAtEnd = 0;
};

// Gives null once no object bears the name, which the callback uses as the sign that a pickup or
// some debris is gone.
engine::Object* named(app::PlaySession& play, const char* name) {
    return play.world().findByName(name);
}

// The callback is a plain function without captures, so it reaches the record through this
// pointer.
LoftRecord* record_ = nullptr;

// Start values are written on the first frame only, while end values are overwritten on each call,
// so what remains is the state at the last look. Extremes and the gateway flag build up over the
// whole play instead.
void look(app::PlaySession& play, const gamekit::SegmentRun&) {
    LoftRecord& r = *record_;
    const bool first = play.frameCount() <= 1;
    if (engine::Object* rock = named(play, "LoftGiantRock")) {
        if (first) r.rockStartX = rock->position().x;
        r.rockEndX = rock->position().x;
        // An exact comparison: the rock counts as held only if frozen position is its whole
        // constraint. A later frame without it turns the flag false again.
        if (auto* body = rock->get<engine::Body>())
            r.rockHeldAtEnd = body->constraints() == engine::BodyConstraints::FreezePosition;
    }
    if (engine::Object* gate = named(play, "LoftGate")) {
        // The highest point is seeded with the closed height, because a maximum begun at 0 would
        // be wrong for a gate below 0: one moving from -5 to -2.8 would report 0.
        if (first) r.gateClosedY = r.gateHighestY = gate->position().y;
        r.gateHighestY = std::max(r.gateHighestY, gate->position().y);
        r.gateEndY = gate->position().y;
    }
    if (engine::Object* block = named(play, "LoftFallingBlock")) {
        if (first) r.blockStartY = block->position().y;
        r.blockEndY = block->position().y;
    }
    if (engine::Object* saw = named(play, "LoftSawH")) {
        // The moving part is the saw's first child, measured in local coordinates, so where the
        // saw itself stands in the map does not matter.
        if (engine::Object* carriage = saw->child(0)) {
            if (first) r.sawStartX = carriage->localPosition().x;
            r.sawLowestX = std::min(r.sawLowestX, carriage->localPosition().x);
            r.sawHighestX = std::max(r.sawHighestX, carriage->localPosition().x);
        }
    }
    // Reads the joint's upper limit, not the angle the hatch has swung to.
    if (engine::Object* hatch = named(play, "LoftHatch"))
        if (auto* h = hatch->get<game::Hatch>(); h && h->HJoint) r.hatchUpperAtEnd = h->HJoint->upperAngle();
    if (engine::Object* cover = named(play, "LoftHiddenRoom"))
        if (auto* room = cover->get<game::HiddenMap>())
            r.lowestCoverAlpha = std::min(r.lowestCoverAlpha, room->alphaValue);
    // Latched with an or: the ban need only hold during some frame, and its end later in the play
    // does not erase it.
    r.statueBannedInGateway |= G::statueForbbiden;
    // A name that never existed would also read as gone; the trace line for taking the coin is
    // what proves it was there.
    r.coinGone = named(play, "LoftCoin") == nullptr;
    r.bagGone = named(play, "LoftMoneyBag") == nullptr;
    const int effects = static_cast<int>(play.world().findAll<game::pickupeffect>().size());
    // The peak shows that an effect did appear, without which an empty world at the end would
    // prove nothing.
    r.mostEffects = std::max(r.mostEffects, effects);
    r.effectGoneAtEnd = effects == 0;
    if (engine::Object* stand = named(play, "LoftBombDispenser"))
        if (auto* d = stand->get<game::ObjectRespawner>()) r.dispenserStopped = d->stopSpawning;
    r.crateBitsGone = named(play, "LoftCrateBits") == nullptr;
    r.rubbleGone = named(play, "LoftRubble") == nullptr;
    if (engine::Object* box = named(play, "ShelfBox")) r.boxBelowShelf = box->position().y < 7.4f;
    // All three links must be set. If no quiver is found, the last answer stands.
    if (auto* quiver = play.world().findFirst<game::ChangeQuiver>().get())
        r.heroQuiverWired = quiver->quiver && quiver->quiverSpriteArrow && quiver->quiverSpritePlunge;
    r.livesAtEnd = G::lives;
    // Without an instance the health reads 0, which fails the check for 3 instead of crashing
    // here.
    r.healthAtEnd = G::inst ? G::inst->playerHealth : 0;
    r.coinsAtEnd = G::currentCoins;
}

class Map02Switches : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the play, since the callback dereferences the pointer from its first
        // call.
        record_ = new LoftRecord();
        record_->run = gamekit::playSegment(kSegment, look);
    }
    static void TearDownTestSuite() {
        delete record_;
        record_ = nullptr;
        // These values are static and outlive the world, so lives and coins would otherwise carry
        // over into other suites of the same program.
        G::resetToDefaults();
        gamekit::removeSegmentSaves(kSegment);
    }
    static const LoftRecord& rec() { return *record_; }
    static const gamekit::SegmentRun& run() { return record_->run; }
};

// Each search starts from the frame where the previous moment was found, so a line that occurs
// only too early does not count.
TEST_F(Map02Switches, TheMomentsComeInTheScriptedOrder) {
    ASSERT_TRUE(run().started);
    const std::vector<std::string> moments = {
        "climbs onto the ladder at ",
        "takes the sword",
        "lever 'RockLever' pulled on",
        "The lever 'RockLever' sets 1 giant rock(s) free",
        "The hero takes an extra life",
        "The hero takes the coin 'LoftCoin' (coins: 1)",
        "lever 'SawLever' pulled on",
        "The saw 'LoftSawH' starts to run",
        "The hero takes a money bag of 25 coins (coins: 26)",
        "lever 'GateLever' pulled on",
        "The sliding door 'LoftGate' opens",
        "The sliding door 'LoftGate' closes",
        "The hero steps on the soil trap 'LoftSoilTrap'",
        "The arrow thrower 'LoftThrower' shows itself",
        "The arrow thrower 'LoftThrower' shoots an arrow",
        "is hurt at ",
        "loses the helmet",
        "The hero picks up the full armour",
        "health 2 -> 3",
        "lever 'TrapLever' pulled on",
        "The trap 'LoftFallingBlock' falls",
        "lever 'HatchLever' pulled on",
        "The hatch 'LoftHatch' swings free",
        "The hero finds the hidden room 'LoftHiddenRoom' (secret 1 of 1)",
        "in hand: bombs",
    };
    uint64_t from = 0;
    for (const std::string& m : moments) {
        std::optional<uint64_t> at = run().frameStarting(m, from);
        ASSERT_TRUE(at) << "'" << m << "' after frame " << from;
        // The found frame is handed on unchanged, not plus one, leaving room for two moments
        // within one frame.
        from = *at;
    }
}

TEST_F(Map02Switches, EachLeverIsPulledOnceAndSwitchesOnlyItsOwnTargets) {
    for (const char* lever : {"RockLever", "SawLever", "GateLever", "TrapLever", "HatchLever"}) {
        SCOPED_TRACE(lever);
        // The text ends before the word "on", so a second pull would be counted whichever way it
        // moved the lever.
        EXPECT_EQ(run().count(std::string("lever '") + lever + "' pulled"), 1);
    }
    EXPECT_EQ(run().count("The saw 'LoftSawL'"), 0) << "the shaft saw runs from the start and no lever stops it";
    EXPECT_EQ(run().count("shoots an arrow"), 1) << "the spare thrower is switched off: it shows itself only";
    EXPECT_EQ(run().count("The arrow thrower 'LoftThrowerSpare' shows itself"), 1);
}

TEST_F(Map02Switches, TheRockRollsDownTheLedgeUntilItsStopperHoldsIt) {
    // West is falling x: from a start at 0 the rock would have to end below -2.
    EXPECT_LT(rec().rockEndX, rec().rockStartX - 2) << "it rolled west";
    EXPECT_GT(rec().rockEndX, -9.0f) << "it stopped at the stopper, short of the ledge's end";
    EXPECT_TRUE(rec().rockHeldAtEnd);
}

TEST_F(Map02Switches, TheGateRisesForTheHeroAndShutsBehindHim) {
    // The lift is measured from the closed height: a gate closed at 1.0 has to peak between 3.15
    // and 3.25.
    EXPECT_NEAR(rec().gateHighestY, rec().gateClosedY + 2.2f, 0.05f);
    EXPECT_NEAR(rec().gateEndY, rec().gateClosedY, 0.05f);
    EXPECT_TRUE(rec().statueBannedInGateway) << "the statue may not be set down in the gateway";
}

TEST_F(Map02Switches, TheTrapsGoOff) {
    EXPECT_LT(rec().blockEndY, rec().blockStartY - 1.5f) << "the hidden block dropped onto the floor";
    // One unit to each side of the start is required, so a saw that only ever ran one way fails
    // one of the two checks.
    EXPECT_LT(rec().sawLowestX, rec().sawStartX - 1) << "the roof saw ran both ways";
    EXPECT_GT(rec().sawHighestX, rec().sawStartX + 1);
    EXPECT_FLOAT_EQ(rec().hatchUpperAtEnd, 160) << "the freed hatch may swing open";
}

TEST_F(Map02Switches, ThePickupsPayOut) {
    EXPECT_EQ(rec().livesAtEnd, 5) << "four lives in easy mode and the extra one";
    EXPECT_EQ(rec().healthAtEnd, 3) << "the armour gave back what the arrow took";
    // One coin picked up singly plus the bag's 25.
    EXPECT_EQ(rec().coinsAtEnd, 26);
    EXPECT_TRUE(rec().coinGone);
    EXPECT_TRUE(rec().bagGone);
    EXPECT_EQ(rec().mostEffects, 1) << "the bag's sparkle";
    EXPECT_TRUE(rec().effectGoneAtEnd) << "its animation removed it";
    EXPECT_TRUE(rec().heroQuiverWired);
}

TEST_F(Map02Switches, TheHiddenRoomFadesItsCoverAndItsStandStopsOnceTouched) {
    // The lowest alpha seen is used, so the check holds even if the cover turns opaque again
    // later.
    EXPECT_LT(rec().lowestCoverAlpha, 1.0f);
    EXPECT_EQ(run().count("The dispenser 'LoftBombDispenser' puts out 'BombPickup(Clone)'"), 1);
    EXPECT_TRUE(rec().dispenserStopped);
    EXPECT_TRUE(rec().crateBitsGone) << "old crate pieces fade away";
    EXPECT_TRUE(rec().rubbleGone) << "and so does the rubble";
    EXPECT_TRUE(rec().boxBelowShelf) << "the box caught on the west shelf dropped through it";
    // The flag above only says the box is under the shelf's height; this line shows that it also
    // reached its spot.
    EXPECT_EQ(run().count("puzzle spot 'BoxSpot' solved"), 1) << "and landed on the spot below";
}

// Reports each logged problem as its own failure with frame, kind and text, so one run shows them
// all; an empty list passes.
TEST_F(Map02Switches, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace
