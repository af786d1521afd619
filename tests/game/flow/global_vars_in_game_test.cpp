// The game-wide state: defaults, the resets of each moment of the scene chain, the kept instance and the
// touch-button position holders.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/rect_placement.hpp"
#include "game/flow/lifetime/dont_destroy.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/player_one_input_action.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using game::GlobalVarsInGame;
using G = GlobalVarsInGame;
using Names = std::set<std::string>;

// A value unlike the one given, of each field type.
void dirty(bool& v, engine::Object&) {
    // Flipping changes the flag from either state, but a second call brings the old value back. A
    // test that dirties twice must therefore mind what was there before.
    v = !v;
}
void dirty(int& v, engine::Object&) {
    v += 7;
}
void dirty(float& v, engine::Object&) {
    v += 1.5f;
}
void dirty(G::OptString& v, engine::Object&) {
    // A fixed word, so a field that already holds it does not change on a second call. It still
    // differs from none and from the default values.
    v = "dirty";
}
void dirty(G::StringList& v, engine::Object&) {
    v.push_back("dirty");
}
void dirty(G::IntList& v, engine::Object&) {
    v.push_back(99);
}
void dirty(G::StartTimes& v, engine::Object&) {
    // Adds an entry under a key that is no map name, or writes the same value again if it is
    // there.
    v["dirty"] = 1;
}
void dirty(G::ObjectRef& v, engine::Object& o) {
    // Points at the holder, so the field counts as set only while that object is alive.
    v = o;
}
void dirty(G::InstanceRef& v, engine::Object& o) {
    // The holder has to carry a GlobalVarsInGame component, as the objects handed in by the tests
    // here do. Without one the field would not be set to an instance.
    v = o.get<GlobalVarsInGame>();
}
void dirty(G::InputActionsRef& v, engine::Object&) {
    // A new object each time. Shared pointers compare by address, so the field differs from any
    // earlier value.
    v = std::make_shared<game::PlayerOneInputAction>();
}
void dirty(G::ClipRef& v, engine::Object&) {
    v = std::make_shared<engine::Clip>();
}

// A copy of every class-wide field.
struct Snapshot {
// Turns each entry of the field list into a member of the same name and type, filled from the
// current value. Creating a Snapshot is therefore the moment of copying, and a field added to the
// list is covered without a change here.
#define SNAPSHOT_FIELD(type, name, init) decltype(G::name) name = G::name;
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(SNAPSHOT_FIELD)
#undef SNAPSHOT_FIELD
};

void dirtyAll(engine::Object& holder) {
// The field's type picks the overload of dirty. A field of a new type in the list therefore needs
// an overload of its own, or this does not compile.
#define DIRTY_FIELD(type, name, init) dirty(G::name, holder);
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(DIRTY_FIELD)
#undef DIRTY_FIELD
}

// Gives the names of the fields that differ from the snapshot. The names come from the field list
// itself, so the expected groups below must spell them exactly as the fields are spelled, odd
// spellings included.
Names changedSince(const Snapshot& before) {
    Names changed;
#define CHANGED_FIELD(type, name, init)                                                                                \
    if (!(G::name == before.name)) changed.insert(#name);
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(CHANGED_FIELD)
#undef CHANGED_FIELD
    return changed;
}

Names fieldsOffDefault() {
    Names off;
// Compares with the start value written in the field list and not with an earlier copy. The braces
// give each field a block of its own, since the name fresh is declared once per field.
#define OFF_DEFAULT_FIELD(type, name, init)                                                                            \
    {                                                                                                                  \
        decltype(G::name) fresh = init;                                                                                \
        if (!(G::name == fresh)) off.insert(#name);                                                                    \
    }
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(OFF_DEFAULT_FIELD)
#undef OFF_DEFAULT_FIELD
    return off;
}

// Merges the groups into one set, so a name that stands in several of them, such as keysIDs, is
// expected just once.
Names join(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

// The groups the resets clear.
const Names kAlways = {"currentCoins", "currentScore",    "acumulatedArrows", "acumulatedPlungers",
                       "shroomsCount", "playerOnTrolley", "LastKnownRailway"};
// Cleared on top of the first group when RestoreGlobals gets true as its first argument. Not all
// of these go to zero: lives goes back to startingLives, which is 4.
const Names kNewBeginning = {"godModeUsedDetected",
                             "bombCount",
                             "epStatueCount",
                             "hasSword",
                             "hasHammer",
                             "torchIsOn",
                             "lives",
                             "lampIsOn",
                             "usingArrows",
                             "usingPlunger",
                             "arrowsCount",
                             "plungerCount",
                             "agressiveAnimals",
                             "holdingSword",
                             "holdingBow",
                             "holdingBomb",
                             "holdingTorch",
                             "holdingLamp",
                             "holdingHammer",
                             "hasBow",
                             "hasBomb",
                             "hasTorch",
                             "hasLamp",
                             "hasShield",
                             "hasEphemeral",
                             "torchIsWet"};
// Cleared only when both arguments of RestoreGlobals are true. A level reload leaves this group
// out, which is how the money survives it.
const Names kLoseMoney = {"lastMapScore", "lastMapCoins", "totalCollectedCoins", "alreadyFightingBoss"};
// Contains the whole of kKeys plus the found, opened and killed counts. Of the level totals it
// holds only totalKeysLvl.
const Names kPickedStuff = {"keysIDs",          "keysFoundLvl",    "totalKeysLvl",     "discoveredSecretsLvl",
                            "openedChestsLvl",  "openedCratesLvl", "killedEnemiesLvl", "collectedCollectablesLvl",
                            "whatCollectableIs"};
const Names kKeys = {"keysIDs", "keysFoundLvl", "totalKeysLvl"};
// Overlaps with other groups: the five found, opened and killed counts are also in kPickedStuff,
// and the arrow and plunger counts are also in kAlways.
const Names kTotals = {"totalCollectableLvl", "collectedCollectablesLvl", "acumulatedHammers", "acumulatedArrows",
                       "acumulatedEArrows",   "acumulatedPlungers",       "totalSecretsLvl",   "discoveredSecretsLvl",
                       "openedChestsLvl",     "totalChestsLvl",           "openedCratesLvl",   "totalCratesLvl",
                       "totalEnemiesLvl",     "killedEnemiesLvl"};
// Expected to change only in the moments that clear a whole game. The starts from the main menu,
// the next map and the level reload leave these items alone.
const Names kEverlastings = {"everlastingSword", "everlastingLamp", "everlastingHammer", "everlastingShield"};
// Must stay below the groups it joins. Constants in one file are initialised from top to bottom,
// so further up it would read sets that are not built yet.
const Names kNewGame = join({kAlways, kNewBeginning, kLoseMoney, kPickedStuff, kKeys, kTotals, kEverlastings});

class GlobalVarsTest : public gamekit::GameTest {
protected:
    // A started instance with full health 5, currently hurt down to 1.
    GlobalVarsInGame& startedInstance() {
        auto& vars = makeWith<GlobalVarsInGame>("GlobalVars");
        // Set before the first frame, because the instance takes its startingHealth from
        // playerHealth when it starts. Afterwards the health is lowered to 1, so a refill shows as
        // a jump from 1 to 5.
        vars.playerHealth = 5;
        runFrames(1);
        vars.playerHealth = 1;
        return vars;
    }
};

TEST_F(GlobalVarsTest, ProcessStartValues) {
    // Each condition is worked out when its row is built, so the text in what is all that tells a
    // failing row apart.
    struct Case {
        const char* what;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"lives start at 0: only a new beginning gives the four", G::lives == 0},
        {"startingLives 4", G::startingLives == 4},
        {"touchControls 1", G::touchControls == 1},
        {"canLookDown", G::canLookDown},
        {"notSwimmable", G::notSwimmable},
        {"selectedTime 0.5", G::selectedTime == 0.5f},
        {"endGameLevelNum 8", G::endGameLevelNum == 8},
        {"demo order", G::demoMapOrder == G::StringList{"Map01", "Map03DEMO", "Map02"}},
        {"full order",
         G::fullMapOrder.size() == 9 && G::fullMapOrder.front() == "Map01" && G::fullMapOrder.back() == "Map09"},
        {"currentSlot none, not empty", !G::currentSlot.has_value()},
        {"lastLevelPlayed none", !G::lastLevelPlayed.has_value()},
        {"lang none", !G::lang.has_value()},
        {"no checkpoint", !G::lastCheckPoint && !G::lastCheckPointMap},
        {"no instance", !G::inst},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds) << c.what;
}

TEST_F(GlobalVarsTest, ResetToDefaultsRestoresEveryField) {
    auto& holder = makeWith<GlobalVarsInGame>("GlobalVars").object();
    dirtyAll(holder);
    // Makes sure that the dirtying had an effect. Without it, the last check could pass although
    // the reset did nothing.
    EXPECT_FALSE(fieldsOffDefault().empty());
    G::resetToDefaults();
    // Compared with an empty set, so that a failure prints the names of the fields left behind.
    EXPECT_EQ(fieldsOffDefault(), Names{});
}

TEST_F(GlobalVarsTest, EachResetChangesExactlyItsFields) {
    struct Case {
        const char* name;
        // Takes an instance so that member resets and class-wide ones fit into one table. The
        // class-wide ones ignore it.
        std::function<void(GlobalVarsInGame&)> reset;
        // The exact set: a field that changes without being listed fails the row just as a listed
        // one that stays the same does.
        Names changed;
        bool refillsHealth;
    };
    // The second argument of RestoreGlobals matters only when the first is true, so (false, true)
    // expects the same as (false, false). For the level reload, kAlways brings the arrow and
    // plunger counts and the row adds the hammer and electric-looking acumulatedEArrows names,
    // which makes four projectile counts.
    const std::vector<Case> cases = {
        {"RestoreGlobals(false, false)", [](GlobalVarsInGame& g) { g.RestoreGlobals(false, false); }, kAlways, false},
        {"RestoreGlobals(false, true) stops after the first group",
         [](GlobalVarsInGame& g) { g.RestoreGlobals(false, true); }, kAlways, false},
        {"RestoreGlobals(true, false)", [](GlobalVarsInGame& g) { g.RestoreGlobals(true, false); },
         join({kAlways, kNewBeginning}), true},
        {"RestoreGlobals(true, true)", [](GlobalVarsInGame& g) { g.RestoreGlobals(true, true); },
         join({kAlways, kNewBeginning, kLoseMoney}), true},
        {"RestorePickedStuff", [](GlobalVarsInGame& g) { g.RestorePickedStuff(); }, kPickedStuff, false},
        {"RestoreKeysFromLvlToLvl", [](GlobalVarsInGame&) { G::RestoreKeysFromLvlToLvl(); }, kKeys, false},
        {"RestoreTotalsFromLvlToLvl", [](GlobalVarsInGame&) { G::RestoreTotalsFromLvlToLvl(); }, kTotals, false},
        {"RestoreEverlastings", [](GlobalVarsInGame&) { G::RestoreEverlastings(); }, kEverlastings, false},
        {"RestoreHealth", [](GlobalVarsInGame& g) { g.RestoreHealth(); }, {}, true},
        {"main menu starts the tutorial", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::TutorialStart); },
         join({kAlways, kNewBeginning, kLoseMoney, kPickedStuff}), true},
        {"main menu opens the hub", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::ChooseMenuStart); },
         join({kAlways, kNewBeginning, kLoseMoney, kPickedStuff}), true},
        {"tutorial exit", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::TutorialExit); }, kNewGame, true},
        {"end of the intro", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::IntroEnd); },
         join({kNewGame, {"lastLevel"}}), true},
        {"completion screen to the next map", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::NextMap); },
         join({kKeys, kTotals}), false},
        {"end of the game", [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::FinishGame); }, kNewGame, true},
        {"level reload keeps the money and restarts every projectile count",
         [](GlobalVarsInGame& g) { g.resetFor(game::ResetMoment::LevelReload); },
         join({kAlways, kNewBeginning, kPickedStuff, {"acumulatedHammers", "acumulatedEArrows"}}), true},
    };
    GlobalVarsInGame& vars = startedInstance();
    for (const Case& c : cases) {
        // Back to the defaults before each row. Flags left true by the row before would be flipped
        // to false by dirtyAll, and a reset that writes false would then seem to change nothing.
        G::resetToDefaults();
        dirtyAll(vars.object());
        // dirtyAll reaches only the class-wide fields. Health belongs to the instance and has to
        // be lowered by hand.
        vars.playerHealth = 1;
        // Taken after the dirtying and right before the reset, so the differences found come from
        // the reset alone.
        Snapshot before;
        c.reset(vars);
        EXPECT_EQ(changedSince(before), c.changed) << c.name;
        // 5 is the full health given in startedInstance.
        EXPECT_EQ(vars.playerHealth, c.refillsHealth ? 5 : 1) << c.name;
    }
}

TEST_F(GlobalVarsTest, NoResetTouchesTheItemInHandOrTheWholeGameStatistics) {
    const Names kept = {"currentEquipedWeapon",
                        "holdingEpStatue",
                        "pushNGrab",
                        "inGameTotalTime",
                        "inGameTotalFoundCoins",
                        "inGameTotalKilledEnemies",
                        "inGameTotalKeys",
                        "godMode",
                        "easyMode",
                        "lastCheckPoint",
                        "shieldingTime",
                        "hasSwordOnLoading"};
    GlobalVarsInGame& vars = startedInstance();
    for (auto moment : {game::ResetMoment::TutorialStart, game::ResetMoment::ChooseMenuStart,
                        game::ResetMoment::TutorialExit, game::ResetMoment::IntroEnd, game::ResetMoment::NextMap,
                        game::ResetMoment::FinishGame, game::ResetMoment::LevelReload}) {
        // Dirtied again for each moment without going back to the defaults, so flags flip from
        // round to round. That is enough here, as the snapshot below is new each time and a kept
        // field must equal it whatever its value.
        dirtyAll(vars.object());
        Snapshot before;
        vars.resetFor(moment);
        Names changed = changedSince(before);
        // Looks only at the kept names and ignores the other changes, which the exact table of the
        // test above covers.
        for (const std::string& name : kept)
            EXPECT_EQ(changed.count(name), 0u) << name << " at moment " << int(moment);
    }
}

TEST_F(GlobalVarsTest, LevelReloadKeepsMoneyAndGivesFullLivesAndHealth) {
    GlobalVarsInGame& vars = startedInstance();
    // The three money values are not zero, so a reset that cleared them would show.
    G::lastMapCoins = 30;
    G::lastMapScore = 1200;
    G::totalCollectedCoins = 44;
    G::hasBow = true;
    // One life left, so the 4 read further down can only have come from the reset.
    G::lives = 1;
    vars.resetFor(game::ResetMoment::LevelReload);
    EXPECT_EQ(G::lastMapCoins, 30);
    EXPECT_EQ(G::lastMapScore, 1200);
    EXPECT_EQ(G::totalCollectedCoins, 44);
    EXPECT_FALSE(G::hasBow);
    EXPECT_EQ(G::lives, 4);
    EXPECT_EQ(vars.playerHealth, 5);
}

TEST_F(GlobalVarsTest, FirstInstanceIsKeptAndLaterCopiesDestroyThemselvesButSetTheFonts) {
    auto& first = makeWith<GlobalVarsInGame>("GlobalVars");
    // Set before the first frame, in which the instance takes over its startingHealth and fonts.
    first.playerHealth = 5;
    first.ChineseFont = "ChineseA";
    first.DefaultFont = "DefaultA";
    runFrames(1);
    ASSERT_EQ(G::inst.get(), &first);
    EXPECT_EQ(first._globalVarsInGame.get(), &first);
    EXPECT_TRUE(first.object().kept());
    EXPECT_TRUE(app.platform().screenNeverSleeps);
    EXPECT_EQ(first.startingHealth, 5);
    EXPECT_EQ(G::defaultFont, std::optional<std::string>("DefaultA"));

    auto& copy = makeWith<GlobalVarsInGame>("GlobalVarsCopy");
    // The copy destroys its object during its first frame. This reference turns false then and can
    // still be asked, whereas the variable copy must not be used after that frame.
    engine::Ref<engine::Object> copyObject = copy.object();
    // Differs from the 5 of the first instance, so the later check shows that the copy's health
    // does not reach the kept startingHealth.
    copy.playerHealth = 3;
    copy.DefaultFont = "DefaultB"; // its Chinese font is none
    runFrames(1);
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(G::inst.get(), &first);
    EXPECT_EQ(first.startingHealth, 5);
    EXPECT_EQ(G::defaultFont, std::optional<std::string>("DefaultB"));
    // The fonts are class-wide, and the copy hands over both before it goes. Its missing Chinese
    // font therefore replaces the earlier one with none.
    EXPECT_EQ(G::defaultChinesefont, std::nullopt);
}

TEST_F(GlobalVarsTest, CheckpointOfAGoneSceneCountsAsNone) {
    engine::Object& bowl = make("CheckPoint");
    G::lastCheckPoint = bowl;
    G::lastCheckPointMap = bowl;
    // Nobody clears the two fields. They must read as none just because the object they point to
    // is gone.
    world().destroy(&bowl);
    runFrames(1);
    EXPECT_FALSE(G::lastCheckPoint);
    EXPECT_FALSE(G::lastCheckPointMap);
}

TEST_F(GlobalVarsTest, ControlHoldersAreMadeOnceUnderTheLayoutEditorWithTheirNames) {
    auto& editor = makeWith<game::SettingTouchControls>("TouchLayoutEditor");
    world().keepAcrossScenes(editor.object()); // the editor is a kept single instance
    engine::LogCapture log;
    G::CreateCurrentControlGO();
    // The second call must find the holders already there. If it made new ones, the editor would
    // have more than five children.
    G::CreateCurrentControlGO();
    runFrames(1);

    struct Case {
        // A reference to the class-wide field itself, so each row looks at the holder in use and
        // not at a copy.
        const G::ObjectRef& holder;
        const char* name;
    };
    // The rows stand in the order of the editor's children, because the index i is used for both.
    // The jump holder's name lacks the Coords that its field has, so names cannot be derived from
    // the fields.
    const std::vector<Case> cases = {{G::currentCoordsArrow, "currentCoordsArrow"},
                                     {G::currentCoordsBtnJump, "currentBtnJump"},
                                     {G::currentCoordsBtnRun, "currentCoordsBtnRun"},
                                     {G::currentCoordsBtnHit, "currentCoordsBtnHit"},
                                     {G::currentCoordsBtnShield, "currentCoordsBtnShield"}};
    // An assert, so that the test stops here if children are missing and the loop does not ask for
    // one that is not there.
    ASSERT_EQ(editor.object().numChildren(), 5);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(c.holder) << c.name;
        EXPECT_EQ(c.holder->name(), c.name);
        EXPECT_EQ(editor.object().child(static_cast<int>(i)), c.holder.get()) << c.name;
        EXPECT_NE(c.holder->get<engine::RectPlacement>(), nullptr) << c.name;
        EXPECT_NE(c.holder->get<game::DontDestroy>(), nullptr) << c.name;
        EXPECT_TRUE(c.holder->kept()) << c.name;
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(GlobalVarsTest, ControlHoldersWithoutAnEditorAreKeptRoots) {
    engine::LogCapture log;
    G::CreateCurrentControlGO();
    runFrames(1);
    ASSERT_TRUE(G::currentCoordsBtnShield);
    // With no editor to hang under, the holder has no parent at all and is kept as an object of
    // its own.
    EXPECT_EQ(G::currentCoordsBtnShield->parent(), nullptr);
    EXPECT_TRUE(G::currentCoordsBtnShield->kept());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

} // namespace
