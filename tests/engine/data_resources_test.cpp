/*
 * Checks how assets are found, read and shared, and what the data types made from them return.
 * Resources takes a path relative to its root and without extension, picks the file by the
 * extensions registered for the asset type, and hands out one shared instance for repeated loads.
 * The tests go through refused paths, folder listings, misses, sharing between scenes and
 * applications, and a loader added by the test itself. DataAsset getters, curves and gradients are
 * then checked for values, fallbacks and refused input.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/data_module.hpp"
#include "tests/engine/data_test_kit.hpp"

using namespace datatest;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

class DataResources : public ::testing::Test {
protected:
    void SetUp() override { registerDataTestTypes(); }
    engine::Application app{fixtureSettings()};
    // Declared after app because members are initialised in that order and this refers into app's
    // data module.
    Resources& res = app.module<engine::DataModule>().resources();
};

TEST_F(DataResources, PathsLeavingTheRootAreRefused) {
    // Refusal goes by the form of the path, not by where it leads: Shared/../Shared/config would
    // end at an asset that exists.
    for (const char* path : {"../x", "/abs", "Shared/../Shared/config", "Shared//config", "./Shared/config",
                             "Shared\\config", "C:/x", ""}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(res.load<engine::DataAsset>(path));
        // Counted before loadText, so the one warning comes from load alone.
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_FALSE(res.loadText(path));
    }
    LogCapture log;
    EXPECT_TRUE(res.loadAll<engine::DataAsset>("../resources").empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(DataResources, DataGivenNamesAreOnePlainPart) {
    struct Case {
        const char* folder;
        const char* name;
        std::optional<std::string> joined;
    };
    // The folder may have several parts and a trailing slash, which is not doubled. The name must
    // be a single part, so a slash, a backslash, .. or nothing at all gives nullopt and one error.
    const std::vector<Case> cases = {
        {"Prefabs/Platforms", "Flat1", "Prefabs/Platforms/Flat1"},
        {"Prefabs/Platforms/", "Flat1", "Prefabs/Platforms/Flat1"},
        {"Prefabs", "a/b", std::nullopt},
        {"Prefabs", "..", std::nullopt},
        {"Prefabs", "a\\b", std::nullopt},
        {"Prefabs", "", std::nullopt},
        {"../Prefabs", "x", std::nullopt},
        {"/abs", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.name);
        LogCapture log;
        EXPECT_EQ(Resources::joinName(c.folder, c.name), c.joined);
        EXPECT_EQ(log.count(LogLevel::Error), c.joined ? 0 : 1);
    }
}

TEST_F(DataResources, LoadAllRecursesSortedByPath) {
    auto paths = res.list<engine::DataAsset>("Nested");
    // Order is by whole path, folders included: a/z comes before b/a, and the file top comes after
    // both folders.
    EXPECT_EQ(paths, (std::vector<std::string>{"Nested/a/z", "Nested/b/a", "Nested/b/c", "Nested/top"}));
    auto all = res.loadAll<engine::DataAsset>("Nested/");
    std::vector<std::string> values;
    for (const auto& a : all)
        values.push_back(a->getString("v"));
    EXPECT_EQ(values, (std::vector<std::string>{"a/z", "b/a", "b/c", "top"}));
    LogCapture log;
    EXPECT_TRUE(res.loadAll<engine::DataAsset>("Nowhere").empty());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(DataResources, MissAndAmbiguityGiveNoneWithAWarning) {
    LogCapture log;
    EXPECT_FALSE(res.load<engine::Curve>("Curves/none"));
    EXPECT_FALSE(res.loadText("Twice/same")); // same.json and same.txt
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "ambiguous"));
    EXPECT_TRUE(res.load<engine::DataAsset>("Twice/same")); // only .json serves data assets
    EXPECT_EQ(res.loadText("Text/hello"), std::optional<std::string>("hello text\n"));
}

TEST_F(DataResources, AnAssetIsSharedAcrossScenesAndKeepsChanges) {
    app.world().loadNow("SharedA");
    auto first = app.world().findByName("User")->get<DataEverything>()->config;
    ASSERT_TRUE(first);
    // The value in the fixture has to be non-zero, or -old would look the same as an unchanged
    // asset.
    int old = first->getInt("sign");
    first->setInt("sign", -old);
    app.world().loadNow("SharedB");
    EXPECT_EQ(app.world().findByName("User"), nullptr);
    auto second = app.world().findByName("OtherUser")->get<DataEverything>()->config;
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(second->getInt("sign"), -old);
    EXPECT_EQ(res.load<engine::DataAsset>("Shared/config").get(), first.get());
    // Another application of the process sees the same instance.
    {
        engine::Application other(fixtureSettings());
        EXPECT_EQ(other.module<engine::DataModule>().resources().load<engine::DataAsset>("Shared/config").get(),
                  first.get());
    }
    // The instance is shared by the whole process, so the old value is put back for the tests that
    // follow.
    first->setInt("sign", old);
}

TEST_F(DataResources, DataAssetGettersFallBack) {
    auto a = res.load<engine::DataAsset>("Shared/config");
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->getFloat("speed"), 2.5f);
    EXPECT_EQ(a->getLayerMask("mask").bits, engine::Layers::mask({"Ground", "Player"}).bits);
    EXPECT_EQ(a->getInt("missing", 9), 9);
    // Capturing starts after the read of the missing key, so the single warning belongs to the
    // wrong type.
    LogCapture log;
    EXPECT_EQ(a->getInt("name", 3), 3); // a string read as an int
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(DataResources, DataAssetNestedObjectsListsAndCurves) {
    engine::DataAsset a(nlohmann::json::parse(R"({
        "move": {"speed": 3, "curve": [[0, 0], [1, 2]]},
        "list": [{"n": 1}, 7, {"n": 2}],
        "notObject": 4,
        "badCurve": {"points": []}
    })"),
                        "Test/nested");
    // Keys come back sorted, not in the order written above.
    EXPECT_EQ(a.keys(), (std::vector<std::string>{"badCurve", "list", "move", "notObject"}));
    const auto move = a.getObject("move");
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->getFloat("speed"), 3);
    EXPECT_FLOAT_EQ(move->getCurve("curve").evaluate(1), 2);
    EXPECT_FALSE(a.getObject("missing"));
    LogCapture log;
    EXPECT_FALSE(a.getObject("notObject"));
    const auto list = a.getObjects("list"); // the 7 is skipped with a warning
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].getInt("n"), 2);
    // One warning for notObject and one for the skipped 7.
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Test/nested"));
    // A malformed curve throws, unlike a number of the wrong type, which falls back with a
    // warning.
    EXPECT_THROW(a.getCurve("badCurve"), std::runtime_error);
    EXPECT_TRUE(a.getObjects("missing").empty());
}

struct Loaded {
    int value = 0;
};

TEST_F(DataResources, OtherModulesPlugInTheirAssetTypes) {
    Resources::registerLoader<Loaded>({".txt"}, [](const std::string& text, const std::string&) {
        auto l = std::make_shared<Loaded>();
        l->value = static_cast<int>(text.size());
        return l;
    });
    auto l = res.load<Loaded>("Text/hello");
    ASSERT_TRUE(l);
    // Text/hello holds "hello text" and a line break, 11 characters in all.
    EXPECT_EQ(l->value, 11);
    EXPECT_EQ(res.load<Loaded>("Text/hello").get(), l.get());
    struct Unknown {};
    LogCapture log;
    EXPECT_FALSE(res.load<Unknown>("Text/hello"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no loader"));
}

TEST(DataCurve, HermiteClampedAndConstant) {
    using engine::Curve;
    struct Case {
        const char* what;
        Curve curve;
        float t;
        float expected;
    };
    // Keys are time, value, incoming and outgoing slope. At 0.5 on ramp a quarter of the span of 2
    // has passed, so with flat slopes the result is 10 * (3 * 0.0625 - 2 * 0.015625) = 1.5625, not
    // the 2.5 of a straight line.
    Curve ramp({{0, 0, 0, 0}, {2, 10, 0, 0}});
    Curve sloped({{0, 0, 0, 1}, {1, 1, 1, 0}});
    const std::vector<Case> cases = {
        {"no key", Curve(), 3, 0},
        {"one key before", Curve({{1, 4, 0, 0}}), -5, 4},
        {"one key after", Curve({{1, 4, 0, 0}}), 5, 4},
        {"before the first key", ramp, -1, 0},
        {"after the last key", ramp, 9, 10},
        {"at a key", ramp, 2, 10},
        {"middle, flat tangents", ramp, 1, 5},
        {"quarter, flat tangents", ramp, 0.5f, 10 * (3 * 0.0625f - 2 * 0.015625f)},
        {"unit slopes make a line", sloped, 0.3f, 0.3f},
        {"keys sorted on load", Curve({{2, 10, 0, 0}, {0, 0, 0, 0}}), 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5);
    }
    EXPECT_THROW(Curve::fromJson(nlohmann::json::parse(R"({"keys":[{"v":1}]})")), std::runtime_error);
    // A list may mix bare [time, value] pairs with objects that name their members.
    Curve parsed = Curve::fromJson(nlohmann::json::parse(R"([[0, 1], {"time": 1, "value": 3, "inTangent": 0}])"));
    EXPECT_EQ(parsed.keys().size(), 2u);
    EXPECT_FLOAT_EQ(parsed.evaluate(1), 3);
}

TEST(DataGradient, LinearAndClamped) {
    using engine::Gradient;
    // Colour and alpha have separate keys. At 0.25 the colour is a quarter of the way from red to
    // blue, while alpha is halfway along its shorter span from 1 to 0, giving 0.5; past 0.5 alpha
    // stays 0.
    Gradient g({{0, 1, 0, 0}, {1, 0, 0, 1}}, {{0, 1}, {0.5f, 0}});
    struct Case {
        float t;
        engine::Color expected;
    };
    const std::vector<Case> cases = {
        {-1, {1, 0, 0, 1}},         {0, {1, 0, 0, 1}}, {0.25f, {0.75f, 0, 0.25f, 0.5f}},
        {0.5f, {0.5f, 0, 0.5f, 0}}, {2, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        engine::Color got = g.evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-6);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6);
    }
    EXPECT_EQ(Gradient().evaluate(0.3f), engine::Color::white());
    Gradient parsed =
        Gradient::fromJson(nlohmann::json::parse(R"({"colorKeys": [[0,1,1,1,1]], "alphaKeys": [[0,1]]})"));
    EXPECT_EQ(parsed.evaluate(0.7f), engine::Color::white());
    EXPECT_THROW(Gradient::fromJson(nlohmann::json::parse(R"({"colourKeys": []})")), std::runtime_error);
}

// A time that is not a number (a script dividing by zero) reads as the start, inside the keys.
TEST(DataCurveAndGradient, NotANumberTimeReadsAsTheFirstKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ordering comparisons with NaN are false, so a check like t < first does not catch it. The
    // three keys differ in value, so a result of 3 points to the first one.
    engine::Curve ramp({{0, 3, 0, 0}, {1, 5, 0, 0}, {2, 9, 0, 0}});
    EXPECT_FLOAT_EQ(ramp.evaluate(nan), 3);
    engine::Gradient g({{0, 1, 0, 0}, {0.5f, 0, 1, 0}, {1, 0, 0, 1}}, {{0, 0.25f}, {1, 1}});
    const engine::Color got = g.evaluate(nan);
    EXPECT_FLOAT_EQ(got.r, 1);
    EXPECT_FLOAT_EQ(got.b, 0);
    EXPECT_FLOAT_EQ(got.a, 0.25f);
}

} // namespace
