// Quality levels, pipeline assets and the engine's saved level.
#include <memory>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "storage_temp_folder.hpp"

namespace {

// Gives each test a data folder inside the temporary directory, so saved levels stay apart from
// real preferences. The base SetUp has to run before dir is read.
class QualityTest : public engine::testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        folder.setRoot(dir);
    }
    engine::DataFolder folder;
};

TEST_F(QualityTest, LevelsAreNamedByTheProjectAndClamped) {
    engine::Application app;
    auto& quality = app.module<engine::Quality>();
    EXPECT_EQ(quality.levelNames(), engine::Project::current().qualityLevels);
    ASSERT_EQ(quality.levelCount(), 4);
    EXPECT_EQ(quality.level(), 0);
    struct Case {
        int asked;
        int expected;
        int warnings;
    };
    // With four levels the valid indexes are 0 to 3: 7 is clamped to 3 and -1 to 0, each with one
    // warning. The platform's copy of the level must follow the clamped value, not the one asked
    // for.
    for (const Case& c : std::vector<Case>{{2, 2, 0}, {3, 3, 0}, {7, 3, 1}, {-1, 0, 1}, {1, 1, 0}}) {
        SCOPED_TRACE(c.asked);
        engine::LogCapture logs;
        quality.setLevel(c.asked, false);
        EXPECT_EQ(quality.level(), c.expected);
        EXPECT_EQ(app.platform().qualityLevel, c.expected);
        EXPECT_FALSE(quality.lastApplyExpensive());
        EXPECT_EQ(logs.count(engine::LogLevel::Warning), c.warnings);
    }
}

TEST_F(QualityTest, EachLevelHasItsPipelineAsset) {
    engine::Application app;
    auto& quality = app.module<engine::Quality>();
    auto hdr = std::make_shared<engine::RenderPipeline>("Ultra HDR", "2D", true);
    // Replaces the asset of level 3 alone; going back to level 0 still finds its own "Low
    // Pipeline".
    quality.setPipeline(3, hdr);
    quality.setLevel(3, true);
    EXPECT_EQ(quality.currentPipeline(), hdr);
    EXPECT_TRUE(quality.currentPipeline()->hdr);
    quality.setLevel(0, true);
    EXPECT_EQ(quality.currentPipeline()->name(), "Low Pipeline");
}

TEST_F(QualityTest, DefaultPipelineRebuildsOnlyWhenAnotherAssetArrives) {
    engine::Application app;
    auto& quality = app.module<engine::Quality>();
    auto asset = quality.defaultPipeline();
    ASSERT_NE(asset, nullptr);
    quality.setDefaultPipeline(asset);
    EXPECT_EQ(quality.pipelineRebuilds(), 0);
    // Clearing the asset counts no rebuild, but setting the same asset again afterwards does. The
    // comparison is with the current asset, which is null by then, not with the last one that was
    // set.
    quality.setDefaultPipeline(nullptr);
    EXPECT_EQ(quality.defaultPipeline(), nullptr);
    EXPECT_EQ(quality.pipelineRebuilds(), 0);
    quality.setDefaultPipeline(asset);
    EXPECT_EQ(quality.pipelineRebuilds(), 1);
}

TEST_F(QualityTest, TheLevelLivesAcrossScenesAndIsSavedUnderTheEngineKey) {
    {
        engine::Application app;
        engine::Preferences prefs(folder);
        auto& quality = app.module<engine::Quality>();
        quality.usePreferences(&prefs);
        EXPECT_EQ(quality.level(), 0); // nothing stored yet
        quality.setLevel(2, true);
        // Stands in for real scene files: whatever name is asked for, it stages one root object
        // and reports success.
        app.world().setSceneSource([](engine::World& w, const std::string&) {
            w.createStaged("root");
            return true;
        });
        app.world().loadNow("Map02");
        EXPECT_EQ(quality.level(), 2);
        EXPECT_TRUE(quality.saveLevel());
        // Quality holds a plain pointer to the preferences. prefs is declared after app and is
        // destroyed first, so it has to be detached before the block ends.
        quality.usePreferences(nullptr);
    }
    // A fresh Preferences object on the same folder, so the value must have reached storage. The
    // fallback of -1 tells a missing entry from a stored level 0.
    engine::Preferences reread(folder);
    EXPECT_EQ(reread.readInt(engine::Quality::preferenceKey, -1), 2);
    EXPECT_FALSE(reread.contains("LastQuality"));
    engine::Application next;
    auto& quality = next.module<engine::Quality>();
    quality.usePreferences(&reread);
    // A new application starts at level 0, so the 2 can only come from the store, which is read as
    // soon as it is attached.
    EXPECT_EQ(quality.level(), 2);
    quality.usePreferences(nullptr);
}

TEST_F(QualityTest, BadStoredLevelFallsBackToZeroAndSavingWithoutAStoreWarns) {
    engine::Preferences prefs(folder);
    // 9 is outside 0 to 3. A bad stored level falls back to 0, whereas setLevel() would clamp it
    // to 3.
    prefs.writeInt(engine::Quality::preferenceKey, 9);
    engine::Application app;
    auto& quality = app.module<engine::Quality>();
    engine::LogCapture logs;
    quality.usePreferences(&prefs);
    EXPECT_EQ(quality.level(), 0);
    quality.usePreferences(nullptr);
    EXPECT_FALSE(quality.saveLevel());
    // One warning for the bad stored level and one for saving with no store attached.
    EXPECT_EQ(logs.count(engine::LogLevel::Warning), 2);
}

// Support is on by default, and the setter is enough to play a device without it.
TEST_F(QualityTest, HdrTextureSupportIsADeviceSetting) {
    engine::Application app;
    auto& quality = app.module<engine::Quality>();
    EXPECT_TRUE(quality.hdrRenderTextureSupported());
    quality.setHdrRenderTextureSupported(false);
    EXPECT_FALSE(quality.hdrRenderTextureSupported());
}

} // namespace
