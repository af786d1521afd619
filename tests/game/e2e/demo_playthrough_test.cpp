// The shipped play-through, as `make demo` runs it: the real data folder, the shipped input script, easy
// mode from Map01, a fresh save folder. One run is shared by the cases, which each check one part of it.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace {

using G = game::GlobalVarsInGame;

constexpr int kDemoFrames = 2300; // the Makefile's --frames
const engine::Vec2 kBowl{18, 0.7f};

// What the run left behind for the cases to read.
struct PlayRecord {
    std::vector<app::TraceLine> trace;
    std::vector<std::string> scenes;
    // Where each new body after a death stood in its first frame, and whether a fire bowl burned then.
    struct Respawn {
        uint64_t frame = 0;
        engine::Vec2 at;
        bool bowlLit = false;
    };
    std::vector<Respawn> respawns;
    std::vector<uint64_t> deaths;
    // The completion screen's texts in its last frame.
    std::map<std::string, std::string> completion;
    // Game-wide state at the end.
    int lives = 0;
    float bookedTime = 0;
    int bookedKeys = -1, bookedSecrets = -1, bookedChests = -1, bookedCrates = -1, bookedEnemies = -1,
        bookedCollectables = -1;
    int totalKeys = -1, totalSecrets = -1, totalChests = -1, totalCrates = -1, totalEnemies = -1,
        totalCollectables = -1;
    std::optional<game::DataToSave> slot;
    bool slotFileExists = false;
};

// One folder per process: the test runner may run the cases of this suite in parallel processes.
std::filesystem::path saveFolder() {
    return std::filesystem::temp_directory_path() / ("platformer-e2e-demo-" + std::to_string(::getpid()));
}

std::unique_ptr<PlayRecord> play() {
    auto run = std::make_unique<PlayRecord>();
    G::resetToDefaults();
    std::filesystem::remove_all(saveFolder());

    app::SessionSettings s;
    s.dataDir = PLATFORMER_DATA_DIR;
    s.saveDir = saveFolder();
    s.scene = "Map01";
    s.input = std::filesystem::path(PLATFORMER_DATA_DIR) / "demo" / "map01.input";
    s.easy = true;
    PlayRecord& r = *run;
    app::PlaySession play(s, [&r](const app::TraceLine& line) {
        r.trace.push_back(line);
        if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
        if (line.kind == "hero" && line.text.rfind("dies", 0) == 0) r.deaths.push_back(line.frame);
        if (line.kind == "hero" && line.text.rfind("respawns", 0) == 0) {
            auto body = engine::Application::current().world().findFirst<game::PlayerOneScript>();
            PlayRecord::Respawn resp;
            resp.frame = line.frame;
            if (body) resp.at = body->object().position().xy();
            resp.bowlLit = static_cast<bool>(G::lastCheckPoint);
            r.respawns.push_back(resp);
        }
    });
    std::string error;
    if (!play.start(error)) {
        ADD_FAILURE() << error;
        return run;
    }
    for (int i = 0; i < kDemoFrames; ++i) {
        play.frame();
        if (play.world().activeScene().name != "CompleteLevel") continue;
        for (const char* name : app::PlaySession::kCompletionTexts)
            if (engine::Object* o = play.world().findByName(name))
                if (auto* t = o->get<engine::TextView>()) r.completion[name] = t->text();
    }
    r.lives = G::lives;
    r.bookedTime = G::inGameTotalTime;
    r.bookedKeys = G::inGameTotalFoundKeys;
    r.bookedSecrets = G::inGameTotalFoundSecrets;
    r.bookedChests = G::inGameTotalOpenedChests;
    r.bookedCrates = G::inGameTotalOpenedCrates;
    r.bookedEnemies = G::inGameTotalKilledEnemies;
    r.bookedCollectables = G::inGameTotalFoundCollectable;
    r.totalKeys = G::inGameTotalKeys;
    r.totalSecrets = G::inGameTotalSecrets;
    r.totalChests = G::inGameTotalChests;
    r.totalCrates = G::inGameTotalCrates;
    r.totalEnemies = G::inGameTotalEnemies;
    r.totalCollectables = G::inGameTotalCollectable;
    // Read while the run's application still stands: a record is checked against the map order in force.
    const auto file = saveFolder() / game::SaveSystem::SlotFileName(1);
    r.slotFileExists = std::filesystem::exists(file);
    r.slot = game::SaveSystem::ReadSlotFile(file);
    return run;
}

class DemoPlaythrough : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = play().release(); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        G::resetToDefaults();
        std::filesystem::remove_all(saveFolder());
    }
    const PlayRecord& run() const { return *run_; }
    // The frame of the first trace line of the kind whose text starts with `text`, or none.
    std::optional<uint64_t> firstFrame(const std::string& kind, const std::string& text) const {
        for (const app::TraceLine& l : run().trace)
            if (l.kind == kind && l.text.rfind(text, 0) == 0) return l.frame;
        return std::nullopt;
    }

    static PlayRecord* run_;
};

PlayRecord* DemoPlaythrough::run_ = nullptr;

TEST_F(DemoPlaythrough, GoesFromMap01ThroughTheCompletionScreenToMap02) {
    EXPECT_EQ(run().scenes, (std::vector<std::string>{"Map01", "CompleteLevel", "Map02"}));
}

TEST_F(DemoPlaythrough, TheMomentsComeInTheScriptedOrder) {
    // Each moment of the script, in the order the trace must show it.
    const std::vector<std::pair<std::string, std::string>> moments = {
        {"hero", "starts at (0.0, 0.7), at the map start"},
        {"find", "finds a key (1 of 1)"},
        {"hero", "is hurt"},
        {"hero", "health 3 -> 2"},
        {"hero", "loses the helmet"},
        {"find", "takes the sword"},
        {"find", "finds a collectable (1 of 1)"},
        {"hero", "dies"},
        {"hero", "respawns"},
        {"enemy", "'TrainingDummy' hit: health 2 -> 1"},
        {"enemy", "'TrainingDummy' hit: health 1 -> 0"},
        // The goblin and the skeleton in their pens and the bones on the ledge are not met on this run.
        {"enemy", "'TrainingDummy' killed (1 of 4 in the map)"},
        {"score", "score 0 -> 200"},
        {"exit", "the exit door opens"},
        {"exit", "the hero walks in through the exit door"},
        {"scene", "CompleteLevel"},
        {"completion", "the map counted out"},
        {"scene", "Map02"},
    };
    uint64_t last = 0;
    for (const auto& [kind, text] : moments) {
        SCOPED_TRACE(kind + ": " + text);
        std::optional<uint64_t> at;
        for (const app::TraceLine& l : run().trace)
            if (l.frame >= last && l.kind == kind && l.text.rfind(text, 0) == 0) {
                at = l.frame;
                break;
            }
        ASSERT_TRUE(at.has_value());
        last = *at;
    }
}

TEST_F(DemoPlaythrough, OneDeathCostsOneLifeAndTheNewBodyStandsASecondLater) {
    ASSERT_EQ(run().deaths.size(), 1u);
    ASSERT_EQ(run().respawns.size(), 1u);
    EXPECT_EQ(run().lives, G::startingLives - 1);
    // The hand-off waits one second of game time at 60 frames a second.
    const auto gap = static_cast<int64_t>(run().respawns[0].frame) - static_cast<int64_t>(run().deaths[0]);
    EXPECT_NEAR(gap, 60, 2);
}

TEST_F(DemoPlaythrough, TheHeroRespawnsAtTheBowlHeLit) {
    ASSERT_EQ(run().respawns.size(), 1u);
    const PlayRecord::Respawn& r = run().respawns[0];
    // The strike on the way lit the bowl, so the death in the pit puts him back there, not at the start.
    EXPECT_TRUE(r.bowlLit);
    EXPECT_TRUE(firstFrame("checkpoint", "fire bowl 'CheckPointBowl' lit").has_value());
    EXPECT_NEAR(r.at.x, kBowl.x, 0.1f);
    EXPECT_NEAR(r.at.y, kBowl.y, 0.1f);
}

TEST_F(DemoPlaythrough, TheCompletionScreenBooksAndShowsMap01) {
    // Map01 holds one key, one collectable and the training dummy, all on the way; the level time is what
    // the exit took.
    EXPECT_GT(run().bookedTime, 10.0f);
    struct Booked {
        const char* what;
        int found, total;
        int wantFound, wantTotal;
    };
    const std::vector<Booked> booked = {{"keys", run().bookedKeys, run().totalKeys, 1, 1},
                                        {"collectables", run().bookedCollectables, run().totalCollectables, 1, 1},
                                        {"secrets", run().bookedSecrets, run().totalSecrets, 0, 0},
                                        {"chests", run().bookedChests, run().totalChests, 0, 0},
                                        {"crates", run().bookedCrates, run().totalCrates, 0, 0},
                                        {"enemies", run().bookedEnemies, run().totalEnemies, 1, 4}};
    for (const Booked& b : booked) {
        SCOPED_TRACE(b.what);
        EXPECT_EQ(b.found, b.wantFound);
        EXPECT_EQ(b.total, b.wantTotal);
    }
    const auto& shown = run().completion;
    struct Text {
        const char* name;
        std::string value;
    };
    // Each find falls as a token through the counter, which raises its number.
    for (const Text& t : std::vector<Text>{{"TxtKeys", "1"},
                                           {"TxtTotalKeys", " / 1"},
                                           {"TxtCollectables", "1"},
                                           {"TxtTotalCollectables", " / 1"},
                                           {"TxtCoins", "0"},
                                           {"TxtTotalSecret", " / 0"},
                                           {"TxtTotalChests", " / 0"},
                                           {"TxtTotalCrates", " / 0"},
                                           {"TxtEnemyDeaths", "1"},
                                           {"TxtTotalEnemyDeaths", " / 4"},
                                           {"TxtTime", game::GameManager::FormatTime(run().bookedTime)},
                                           {"TxtScore", "0000200"}}) {
        SCOPED_TRACE(t.name);
        auto it = shown.find(t.name);
        ASSERT_NE(it, shown.end());
        EXPECT_EQ(it->second, t.value);
    }
}

TEST_F(DemoPlaythrough, TheSwordAndAStompBreakTheTrainingDummyAndItCountsOnce) {
    // The strike takes the first point in the frame the sword finds the dummy; the stomp, after the head
    // counted it, takes the second. One kill and one award: 100 points times the stomp multiplier 2.
    const auto strike = firstFrame("log", "hittedenemy : TrainingDummy");
    const auto firstHit = firstFrame("enemy", "'TrainingDummy' hit: health 2 -> 1");
    const auto stomped = firstFrame("enemy", "'TrainingDummy' stomped: multiplier x 2");
    const auto lastHit = firstFrame("enemy", "'TrainingDummy' hit: health 1 -> 0");
    ASSERT_TRUE(strike && firstHit && stomped && lastHit);
    EXPECT_EQ(*firstHit, *strike);
    EXPECT_LT(*firstHit, *stomped);
    EXPECT_LE(*stomped, *lastHit);
    int kills = 0, awards = 0;
    for (const app::TraceLine& l : run().trace) {
        if (l.kind == "enemy" && l.text.find("killed") != std::string::npos) ++kills;
        if (l.kind == "score") ++awards;
    }
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(awards, 1);
    EXPECT_EQ(run().bookedEnemies, 1);
}

TEST_F(DemoPlaythrough, EnteringMap02AutosavesIntoTheFirstSlot) {
    ASSERT_TRUE(run().slotFileExists);
    ASSERT_TRUE(run().slot.has_value());
    const game::DataToSave& d = *run().slot;
    EXPECT_EQ(d.level, std::optional<std::string>("Map02"));
    EXPECT_EQ(d.lastLevel, 1);
    EXPECT_EQ(d.lives, G::startingLives - 1);
    // Map01 saved on its own entry first; the file holds the later save.
    int saves = 0;
    for (const app::TraceLine& l : run().trace)
        if (l.kind == "save") ++saves;
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(firstFrame("save", "autosave: Map02 written to Slot1").has_value());
}

TEST_F(DemoPlaythrough, LogsNoErrorOrWarningButThoseWaitingForAnUnbuiltPart) {
    // Each line here waits for a part of the game that is not built yet, named beside it; it goes from
    // this list when that part lands.
    const std::vector<std::string> waiting = {};
    for (const app::TraceLine& l : run().trace) {
        if (l.kind != "error" && l.kind != "warning") continue;
        const bool known = std::any_of(waiting.begin(), waiting.end(),
                                       [&](const std::string& w) { return l.text.find(w) != std::string::npos; });
        EXPECT_TRUE(known) << l.kind << " in frame " << l.frame << ": " << l.text;
    }
}

} // namespace
