// Map01 until every life is gone, as `make demo` plays it. The same falls into the pit end the game in the
// main menu in the other mode, with a fresh game-wide state and no save, and restart the map with full
// lives in easy mode. God mode, switched on from the pause menu in easy mode, keeps every life through
// more falls than there are lives; outside easy mode its button refuses and the lives run out as before.
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/state/data_to_save.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The Makefile's runs: the game-over script in both modes, the god-mode script in easy mode; the god-mode
// script in the other mode is a check of its own.
const gamekit::Segment kOver{
    .scene = "Map01", .input = "map01_game_over.input", .frames = 2150, .easy = false, .name = "map01-game-over"};
const gamekit::Segment kOverEasy{
    .scene = "Map01", .input = "map01_game_over.input", .frames = 2150, .easy = true, .name = "map01-game-over-easy"};
const gamekit::Segment kGod{
    .scene = "Map01", .input = "map01_god_mode.input", .frames = 2700, .easy = true, .name = "map01-god-mode"};
const gamekit::Segment kGodRefused{
    .scene = "Map01", .input = "map01_god_mode.input", .frames = 2250, .easy = false, .name = "map01-god-refused"};

// The lit fire bowl, where each new body stands; the corpse hands over to the respawn 1 s after a death.
constexpr const char* kAtTheBowl = "respawns at (18.0, 0.7), at the fire bowl 'CheckPointBowl'";
constexpr uint64_t kRespawnFrames = 60;
// The death screen closes after its 3 s; the next scene starts within a few frames of that.
constexpr uint64_t kDeathScreenFrames = 180;

// What the world looked like after each frame.
struct FrameState {
    std::string scene;
    int lives = 0;
    int health = 0;
    bool deathScreen = false;
    bool godMode = false;
    std::optional<bool> godButtonUsable;
};

// A play, its frames and what it left behind at its end.
struct Played {
    gamekit::SegmentRun run;
    std::vector<FrameState> frames;
    int startingHealth = 0;
    bool hasSword = false;
    int score = -1;
    bool bowlLit = true;
    bool easy = false;
    bool godModeUsed = false;
    bool slotFileExists = false;
    std::optional<game::DataToSave> slot;

    // The state after frame `frame` (frames count from 1).
    const FrameState& at(uint64_t frame) const { return frames.at(frame - 1); }
    std::vector<uint64_t> framesOf(const std::string& prefix) const {
        std::vector<uint64_t> out;
        for (const app::TraceLine& l : run.trace)
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.frame);
        return out;
    }
    std::vector<std::string> lines(const std::string& kind, const std::string& prefix) const {
        std::vector<std::string> out;
        for (const app::TraceLine& l : run.trace)
            if (l.kind == kind && l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }
    void expectNoProblems() const {
        for (const app::TraceLine& l : run.problems())
            ADD_FAILURE() << "unexplained " << l.kind << " at frame " << l.frame << ": " << l.text;
    }
};

const Played& played(const gamekit::Segment& segment) {
    static std::map<std::string, Played> plays;
    auto found = plays.find(segment.name);
    if (found != plays.end()) return found->second;
    Played& p = plays[segment.name];
    p.run = gamekit::playSegment(segment, [&p](app::PlaySession& play, const gamekit::SegmentRun&) {
        engine::World& w = play.world();
        FrameState s;
        s.scene = w.activeScene().name;
        s.lives = G::lives;
        s.health = G::inst ? G::inst->playerHealth : 0;
        s.godMode = G::godMode;
        if (auto manager = w.findFirst<game::GameManager>())
            s.deathScreen = manager->canvasDied && manager->canvasDied->activeInTree();
        if (engine::Object* button = w.findByName("BtnGodMode"))
            if (auto* b = button->get<engine::Button>()) s.godButtonUsable = b->interactive;
        p.frames.push_back(std::move(s));
        if (G::inst) p.startingHealth = G::inst->startingHealth;
    });
    p.hasSword = G::hasSword;
    p.score = G::currentScore;
    p.bowlLit = static_cast<bool>(G::lastCheckPoint) || static_cast<bool>(G::lastCheckPointMap);
    p.easy = G::easyMode;
    p.godModeUsed = G::godModeUsedDetected;
    const std::filesystem::path slot = gamekit::segmentSaveFolder(segment) / "Slot1.save";
    p.slotFileExists = std::filesystem::exists(slot);
    p.slot = game::SaveSystem::ReadSlotFile(slot);
    G::resetToDefaults();
    gamekit::removeSegmentSaves(segment);
    return p;
}

// Four lives lost, the fifth fall below zero, and the full lives of the new beginning or the reload.
const std::vector<std::string> kLivesToGameOver{"lives 4 -> 3", "lives 3 -> 2",  "lives 2 -> 1",
                                                "lives 1 -> 0", "lives 0 -> -1", "lives -1 -> 4"};

// Both modes lose a life at each fall and show the death screen when the fifth finds none left.
class Map01LastLife : public ::testing::TestWithParam<const gamekit::Segment*> {};

TEST_P(Map01LastLife, EachFallCostsALifeUntilTheDeathScreenShows) {
    const Played& p = played(*GetParam());
    ASSERT_TRUE(p.run.started);
    EXPECT_EQ(p.lines("hero", "lives"), kLivesToGameOver);
    const std::vector<uint64_t> deaths = p.framesOf("dies at (2");
    const std::vector<uint64_t> respawns = p.framesOf("respawns at");
    ASSERT_EQ(deaths.size(), 5u);
    ASSERT_EQ(respawns.size(), 4u) << "the last death has no respawn";
    for (size_t i = 0; i < respawns.size(); ++i) {
        EXPECT_EQ(respawns[i], deaths[i] + kRespawnFrames) << "fall " << i + 1;
        EXPECT_EQ(p.run.frameOf(kAtTheBowl, deaths[i]), respawns[i]) << "fall " << i + 1;
    }
    // The screen shows in the frame of the last death and stays until the scene goes.
    const uint64_t shown = p.framesOf("no life left: the death screen shows").at(0);
    EXPECT_EQ(shown, deaths.back());
    EXPECT_FALSE(p.at(shown - 1).deathScreen);
    for (uint64_t f = shown; f < shown + kDeathScreenFrames; ++f)
        ASSERT_TRUE(p.at(f).deathScreen) << "frame " << f;
    EXPECT_EQ(p.at(shown).lives, -1);
    p.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(BothModes, Map01LastLife, ::testing::Values(&kOver, &kOverEasy),
                         [](const auto& param) { return param.param->easy ? "Easy" : "Other"; });

TEST(Map01GameOver, InTheOtherModeTheDeathScreenEndsTheGameInTheMainMenu) {
    const Played& p = played(kOver);
    const uint64_t shown = p.framesOf("no life left: the death screen shows").at(0);
    const std::optional<uint64_t> menu = p.run.frameOf("MainMenu loaded (build index 2)");
    ASSERT_TRUE(menu);
    EXPECT_GE(*menu, shown + kDeathScreenFrames);
    EXPECT_LE(*menu, shown + kDeathScreenFrames + 5);
    EXPECT_EQ(p.run.count("Map01 loaded again"), 0);
    EXPECT_EQ(p.frames.back().scene, "MainMenu");
    // A new beginning: full lives, no sword, no score, no bowl; the mode is still the other one.
    EXPECT_EQ(p.frames.back().lives, G::startingLives);
    EXPECT_FALSE(p.hasSword);
    EXPECT_EQ(p.score, 0);
    EXPECT_FALSE(p.bowlLit);
    EXPECT_FALSE(p.easy);
    // The other mode never autosaves: nothing was written on the way.
    EXPECT_FALSE(p.slotFileExists);
    EXPECT_EQ(p.run.count("autosave"), 0);
}

TEST(Map01GameOver, InEasyModeTheDeathScreenRestartsTheMapWithFullLives) {
    const Played& p = played(kOverEasy);
    const uint64_t shown = p.framesOf("no life left: the death screen shows").at(0);
    const std::optional<uint64_t> again = p.run.frameOf("Map01 loaded again (build index 6)");
    ASSERT_TRUE(again);
    EXPECT_GE(*again, shown + kDeathScreenFrames);
    EXPECT_LE(*again, shown + kDeathScreenFrames + 5);
    EXPECT_EQ(p.run.count("MainMenu loaded"), 0);
    // The reloaded map starts over: at its start (the lit bowl is forgotten), full lives and health.
    EXPECT_EQ(p.run.frameOf("starts at (0.0, 0.7), at the map start", *again), again);
    EXPECT_EQ(p.at(*again).lives, G::startingLives);
    EXPECT_FALSE(p.at(*again).deathScreen);
    EXPECT_EQ(p.frames.back().scene, "Map01");
    EXPECT_EQ(p.frames.back().health, p.startingHealth);
    EXPECT_FALSE(p.bowlLit);
    EXPECT_TRUE(p.easy);
    // The slot holds the map as it was entered, autosaved once on the first entry.
    EXPECT_EQ(p.run.count("autosave: Map01 written to Slot1"), 1);
    ASSERT_TRUE(p.slot);
    EXPECT_EQ(p.slot->level, std::optional<std::string>("Map01"));
    EXPECT_EQ(p.slot->lives, G::startingLives);
}

TEST(Map01GodMode, GodModeKeepsEveryLifeThroughMoreFallsThanThereAreLives) {
    const Played& p = played(kGod);
    ASSERT_TRUE(p.run.started);
    const std::optional<uint64_t> on = p.run.frameOf("god mode on");
    ASSERT_TRUE(on);
    EXPECT_LT(*on, 90u) << "switched on in the pause menu";
    // The spike hurts without taking health.
    const std::optional<uint64_t> spike = p.run.frameStarting("is hurt at (12.", *on);
    ASSERT_TRUE(spike);
    EXPECT_EQ(p.at(*spike).health, p.at(*on).health);

    // Each fall into the death line kills, and the hero comes back at the bowl with every life.
    const std::vector<uint64_t> deaths = p.framesOf("dies in god mode at (2");
    const std::vector<uint64_t> respawns = p.framesOf("respawns at");
    ASSERT_EQ(deaths.size(), 7u);
    ASSERT_EQ(respawns.size(), 7u);
    for (size_t i = 0; i < deaths.size(); ++i) {
        EXPECT_EQ(respawns[i], deaths[i] + kRespawnFrames) << "fall " << i + 1;
        EXPECT_EQ(p.run.frameOf(kAtTheBowl, deaths[i]), respawns[i]) << "fall " << i + 1;
    }
    EXPECT_EQ(p.framesOf("dies at").size(), 0u);
    EXPECT_EQ(p.lines("hero", "lives"), std::vector<std::string>{});
    EXPECT_EQ(p.lines("hero", "health"), std::vector<std::string>{});
    for (uint64_t f = *on; f <= p.frames.size(); ++f) {
        ASSERT_EQ(p.at(f).lives, G::startingLives) << "frame " << f;
        ASSERT_FALSE(p.at(f).deathScreen) << "frame " << f;
        ASSERT_TRUE(p.at(f).godMode) << "frame " << f;
    }
    EXPECT_EQ(p.lines("scene", ""), std::vector<std::string>{"Map01 loaded (build index 6)"});
    EXPECT_TRUE(p.godModeUsed);
    p.expectNoProblems();
}

TEST(Map01GodMode, OutsideEasyModeTheGodModeButtonRefusesAndTheLivesRunOut) {
    const Played& p = played(kGodRefused);
    ASSERT_TRUE(p.run.started);
    // The click at frame 61 lands on a button that is not usable.
    ASSERT_TRUE(p.at(61).godButtonUsable.has_value());
    EXPECT_FALSE(*p.at(61).godButtonUsable);
    EXPECT_FALSE(p.run.frameOf("god mode on"));
    for (const FrameState& s : p.frames)
        ASSERT_FALSE(s.godMode);
    EXPECT_TRUE(p.run.frameStarting("health 3 -> 2"));
    EXPECT_EQ(p.lines("hero", "lives"), kLivesToGameOver);
    EXPECT_TRUE(p.run.frameOf("MainMenu loaded (build index 2)"));
    EXPECT_FALSE(p.godModeUsed);
    p.expectNoProblems();
}

} // namespace
