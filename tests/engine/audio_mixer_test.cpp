/*
 * Checks mixer groups, whose decibel parameters turn into linear gains, and the clip table, which
 * maps names to lengths. Both are read from JSON, and a document that cannot be used gives a null
 * result with exactly one error. The clip table is more lenient towards single entries: an object
 * with bad or duplicate data is skipped with a warning.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/clip_table.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"

using engine::ClipTable;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mixer;

namespace {

TEST(AudioMixer, TheDefaultMixerExposesMusicAndFxAtZeroDecibels) {
    Mixer m;
    EXPECT_EQ(m.parameterNames(), (std::vector<std::string>{"Music", "Fx"}));
    EXPECT_EQ(m.parameter("Music"), 0.f);
    EXPECT_FLOAT_EQ(m.groupGain("Fx"), 1);
    // An empty group name means no group and leaves the volume unchanged.
    EXPECT_FLOAT_EQ(m.groupGain(""), 1);
    EXPECT_TRUE(m.hasGroup("Master"));
}

TEST(AudioMixer, GroupGainIsTenToTheDecibelsOverTwentyThroughTheParents) {
    struct Case {
        float master, fx, expected;
    };
    // Gains multiply along the parent chain, so decibels add: -20 and -20 make -40, and
    // 10^(-40/20) = 0.01.
    const std::vector<Case> cases = {
        {0, 0, 1}, {0, -20, 0.1f}, {0, -6, 0.501187f}, {-20, -20, 0.01f}, {0, -80, 0.0001f}, {6, 0, 1.995262f},
    };
    for (const Case& c : cases) {
        auto m = Mixer::fromJson(R"({"groups": [{"name": "Master", "parameter": "Master"},
            {"name": "Fx", "parent": "Master", "parameter": "Fx"}]})");
        ASSERT_TRUE(m);
        m->setParameter("Master", c.master);
        m->setParameter("Fx", c.fx);
        // The tolerance scales with the expected value, so 0.0001 is checked as strictly as
        // 1.995262.
        EXPECT_NEAR(m->groupGain("Fx"), c.expected, c.expected * 1e-5) << c.master << " " << c.fx;
        EXPECT_NEAR(m->groupGain("Master"), std::pow(10.f, c.master / 20), 1e-5);
    }
}

TEST(AudioMixer, UnknownNamesWarn) {
    Mixer m;
    LogCapture log;
    EXPECT_FALSE(m.setParameter("Voices", -3));
    EXPECT_EQ(m.parameter("Voices"), std::nullopt);
    // An unknown group falls back to a gain of 1, so a sound routed there stays audible.
    EXPECT_FLOAT_EQ(m.groupGain("Voices"), 1);
    EXPECT_FALSE(m.addGroup("Fx"));
    EXPECT_FALSE(m.addGroup("Ui", "Nowhere"));
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
}

TEST(AudioMixer, ReadsItsJsonFormAndRejectsBrokenOnes) {
    auto m =
        Mixer::fromJson(R"({"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "parameter": "Music"}],
        "parameters": {"Music": -12}})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->parameter("Music"), -12.f);
    EXPECT_EQ(m->groups().size(), 2u);
    // In order: malformed JSON, groups that are not an array, an undefined parent, a value for a
    // parameter no group exposes, and a value that is not a number.
    for (const char* bad : {"{", R"({"groups": 3})", R"({"groups": [{"name": "A", "parent": "B"}]})",
                            R"({"groups": [{"name": "A", "parameter": "P"}], "parameters": {"Q": 1}})",
                            R"({"groups": [{"name": "A", "parameter": "P"}], "parameters": {"P": "loud"}})"}) {
        LogCapture log;
        EXPECT_EQ(Mixer::fromJson(bad), nullptr) << bad;
        EXPECT_EQ(log.count(LogLevel::Error), 1) << bad;
    }
}

TEST(AudioClipTable, ReadsNamesAndLengthsAndSkipsBadEntries) {
    LogCapture log;
    auto t = ClipTable::fromJson(R"({"clips": [{"name": "jump", "length": 0.42}, {"name": "coin", "length": 0.3},
        {"length": 2}, {"name": "bad", "length": -1}, {"name": "noLength"}, {"name": "jump", "length": 9}]})");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->clips().size(), 2u);
    EXPECT_EQ(t->clips()[0]->name, "coin"); // sorted by name
    ASSERT_TRUE(t->find("jump"));
    // The first "jump" wins; the later one with length 9 is dropped. It is one of four warnings,
    // next to the missing name, the negative length and the missing length.
    EXPECT_DOUBLE_EQ(t->find("jump")->length, 0.42);
    EXPECT_EQ(t->find("bad"), nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning), 4);
    EXPECT_EQ(t->find("coin"), t->find("coin")); // shared by reference
}

TEST(AudioClipTable, BrokenTablesLogAnErrorAndGiveNothing) {
    // An entry that is not an object, such as the 3, rejects the whole table instead of being
    // skipped.
    for (const char* bad : {"", "[1]", R"({"clips": {"jump": 1}})", R"({"clips": [3]})"}) {
        LogCapture log;
        EXPECT_EQ(ClipTable::fromJson(bad), nullptr) << bad;
        EXPECT_EQ(log.count(LogLevel::Error), 1) << bad;
    }
}

} // namespace
