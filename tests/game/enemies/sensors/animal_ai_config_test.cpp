// The animals' tuning asset as written in its file: members left out keep their defaults, masks are
// layer names or bits, and a file that does not fit is refused with a message naming what is wrong.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "game/enemies/sensors/animal_ai_config.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// Hands JSON text straight to the config parser and checks the object or the error that comes
// back. Text can load fully, load with a warning and a default in place of a bad value, or be
// refused with an exception. The fixture adds nothing of its own to the game kit.
class AnimalAIConfigFile : public gamekit::GameTest {};

TEST_F(AnimalAIConfigFile, EmptyObjectGivesTheDefaults) {
    auto c = game::AnimalAIConfig::fromText("{}", "Enemies/Plain");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->MaxHealth, 2);
    EXPECT_FLOAT_EQ(c->AttackDistance, 6.1f);
    EXPECT_FLOAT_EQ(c->MoveSpeed, 3);
    EXPECT_FLOAT_EQ(c->MoveSpeedBackwards, 6);
    EXPECT_FLOAT_EQ(c->Distance, 0.78f);
    EXPECT_FLOAT_EQ(c->DistanceBackwards, 0.97f);
    EXPECT_FLOAT_EQ(c->DistanceUpwards, 1);
    EXPECT_FLOAT_EQ(c->CheckPlayerDistance, 5);
    EXPECT_FLOAT_EQ(c->MinPlayerDistance, 8);
    EXPECT_FLOAT_EQ(c->MinPlayerDistanceToForgot, 12);
    EXPECT_FLOAT_EQ(c->AttackRate, 0.5f);
    EXPECT_FLOAT_EQ(c->SteppingBackDuration, 1);
    EXPECT_FLOAT_EQ(c->ChangeStateDelay, 1);
    EXPECT_FLOAT_EQ(c->TimeToChangeMood, 0);
    EXPECT_FLOAT_EQ(c->timeToDoNextThing, 2);
    EXPECT_FLOAT_EQ(c->TimeToWait, 10);
    EXPECT_FLOAT_EQ(c->ContinueChaseProbability, 0.8f);
    EXPECT_FLOAT_EQ(c->AttackProbability, 0.5f);
    // A mask left out has no bits set, so it selects no layer at all.
    EXPECT_EQ(c->GroundMask.bits, 0u);
    EXPECT_EQ(c->StuckMask.bits, 0u);
    EXPECT_EQ(c->TrapsMask.bits, 0u);
}

TEST_F(AnimalAIConfigFile, MasksByNameOrBits) {
    // One text covers the three spellings: a single name, a list of names and a plain number.
    // 16384 is 1 << 14, so the last check also ties Traps to layer 14.
    auto c = game::AnimalAIConfig::fromText(
        R"({"GroundMask": "Ground", "StuckMask": ["Ground", "AnimalsFence"], "TrapsMask": 16384})", "Enemies/Masks");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GroundMask, engine::Layers::mask({"Ground"}));
    EXPECT_EQ(c->StuckMask, engine::Layers::mask({"Ground", "AnimalsFence"}));
    EXPECT_EQ(c->TrapsMask, engine::Layers::mask({"Traps"}));
}

TEST_F(AnimalAIConfigFile, FilesThatDoNotFit) {
    struct Row {
        const char* text;
        const char* message; // in the error; empty when the file loads
        const char* warning; // logged when it loads with a default kept
    };
    // An unknown member refuses the whole file, even beside a good one, as with MaxHealth and
    // speed. A known member with a value of the wrong type only costs that value.
    const std::vector<Row> rows = {
        {R"({"Distanse": 0.5})", "Distanse", ""},
        {R"({"MaxHealth": 3, "speed": 2})", "speed", ""},
        {R"([1, 2])", "object", ""},
        {R"({"MaxHealth": )", "parse", ""},
        {R"({"MaxHealth": "three"})", "", "MaxHealth"},
        {R"({"Distance": true})", "", "Distance"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // A new capture for each row, so a warning from an earlier row cannot satisfy a later one.
        engine::LogCapture log;
        if (*row.message) {
            try {
                game::AnimalAIConfig::fromText(row.text, "Enemies/Broken");
                // This records a failure without throwing, so the handler below does not take it
                // for the expected error.
                ADD_FAILURE() << "loaded";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
            }
        } else {
            auto c = game::AnimalAIConfig::fromText(row.text, "Enemies/Broken");
            ASSERT_TRUE(c);
            // Each loading row spoils one of these two members and leaves out the other, so both
            // must hold their defaults in either row.
            EXPECT_EQ(c->MaxHealth, 2);
            EXPECT_FLOAT_EQ(c->Distance, 0.78f);
            EXPECT_TRUE(log.contains(engine::LogLevel::Warning, row.warning));
        }
    }
}

} // namespace
