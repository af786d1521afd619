/*
 * Checks how a project.json becomes the engine's project tables, such as layers, collision pairs,
 * tags, scenes and physics values. The first three tests stay with ProjectFile and a local
 * Project: the shipped file against the built-in defaults, a partial file, and files that must be
 * refused. The last one goes through an Application on a temporary data root, where loading also
 * changes the process-wide table. Because that table is shared, the fixture saves a copy before
 * the test body and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/data/data_module.hpp"
#include "engine/data/project_file.hpp"
#include "tests/engine/data_test_kit.hpp"

using engine::LoadError;
using engine::LogCapture;
using engine::LogLevel;
using engine::Project;
using engine::ProjectFile;

namespace {

std::filesystem::path shippedProject() {
    return std::filesystem::path(PLATFORMER_DATA_DIR) / "project.json";
}

// The process-wide table is restored after each test that replaces it.
class DataProject : public ::testing::Test {
protected:
    void TearDown() override { Project::current() = saved; }
    // Copied by value while the fixture is constructed. GoogleTest makes a new fixture for each
    // test, so this is the table as it stood before the body ran.
    Project saved = Project::current();
};

// Gives the layer's number, which is its place in p.layers, by exact name, or -1 when no entry has
// it.
int indexIn(const Project& p, const std::string& layer) {
    for (size_t i = 0; i < p.layers.size(); ++i)
        if (p.layers[i] == layer) return static_cast<int>(i);
    return -1;
}

TEST_F(DataProject, ShippedFileHasTheGameTables) {
    Project p;
    ASSERT_TRUE(ProjectFile::loadInto(p, shippedProject()));
    const Project defaults;
    struct Layer {
        const char* name;
        int index;
    };
    // These four must sit at exact numbers. The names in the next loop only have to exist,
    // although the comparison with the defaults further down pins their places too.
    for (Layer l : std::vector<Layer>{{"Default", 0}, {"Ignore Raycast", 2}, {"Player", 10}, {"Rope", 21}}) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(indexIn(p, l.name), l.index);
    }
    for (const char* l : {"Ground", "MovingGround", "Enemies", "Remains", "Traps", "Trolley", "AnimalsFence",
                          "TileMapsMasks", "Water", "UI"})
        EXPECT_GE(indexIn(p, l), 0) << l;
    EXPECT_EQ(p.layers, defaults.layers);
    EXPECT_EQ(p.tags, defaults.tags);
    EXPECT_EQ(p.sortingLayers, defaults.sortingLayers);
    EXPECT_TRUE(p.collide(indexIn(p, "Remains"), indexIn(p, "Ground")));
    // ASSERT, not EXPECT: with fewer scenes the indexing below would read past the end of the
    // vector.
    ASSERT_EQ(p.scenes.size(), 18u);
    EXPECT_EQ(p.scenes[0], "Boot");
    EXPECT_EQ(p.scenes[1], "Logo");
    EXPECT_EQ(p.scenes[6], "Map01");
    EXPECT_EQ(p.scenes[14], "Map09");
    EXPECT_EQ(p.scenes[15], "Map03DEMO");
    EXPECT_EQ(p.scenes[16], "CompleteLevel");
    // Scenes added later go at the end, so the build indices above stay as they are.
    EXPECT_EQ(p.scenes[17], "GeneratedWorld");
    EXPECT_EQ(p.qualityLevels.size(), 4u);
}

TEST_F(DataProject, FileReplacesWhatItGivesAndKeepsTheRest) {
    Project p = ProjectFile::parse(R"({
        "layers": [{"index": 0, "name": "Default"}, {"index": 3, "name": "Stuff"}, {"index": 10, "name": "Player"}],
        "collision": {"ignore": [["Stuff", "Player"], [3, 3]]},
        "tags": ["Hero"], "scenes": ["A", "B"],
        "physics": {"gravityY": -20, "fixedStep": 0.01},
        "screen": {"width": 800}
    })",
                                   "project.json");
    // The number comes from the entry's index member, not from its place in the list: Stuff is
    // written second but sits at 3.
    EXPECT_EQ(indexIn(p, "Stuff"), 3);
    EXPECT_EQ(indexIn(p, "Ground"), -1); // the layer list is the file's
    // One pair in the file switches off both orders, 3 with 10 and 10 with 3. Pairs may be given
    // by name or by number, and [3, 3] stops a layer from hitting itself.
    EXPECT_FALSE(p.collide(3, 10));
    EXPECT_FALSE(p.collide(10, 3));
    EXPECT_FALSE(p.collide(3, 3));
    EXPECT_TRUE(p.collide(0, 10));
    EXPECT_TRUE(p.hasTag("Untagged"));
    EXPECT_TRUE(p.hasTag("Hero"));
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"A", "B"}));
    EXPECT_FLOAT_EQ(p.gravityY, -20);
    EXPECT_DOUBLE_EQ(p.fixedStep, 0.01);
    EXPECT_EQ(p.screenWidth, 800);
    EXPECT_EQ(p.screenHeight, 1080);
    EXPECT_EQ(p.sortingLayers, Project().sortingLayers);
}

TEST_F(DataProject, BrokenFilesAreRefusedNamingTheMember) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {R"({"layers": [{"index": 32, "name": "X"}]})", "layers"},
        {R"({"layers": [{"index": 1, "name": "X"}, {"index": 2, "name": "X"}]})", "named twice"},
        {R"({"collision": {"ignore": [["Nowhere", "Player"]]}})", "collision.ignore"},
        {R"({"tags": ["A", "A"]})", "listed twice"},
        {R"({"physics": {"gravity": 1}})", "physics.gravity"},
        // A step this small would run ten thousand physics steps for each second of game.
        {R"({"physics": {"fixedStep": 0}})", "physics.fixedStep"},
        {R"({"physics": {"fixedStep": 0.00005}})", "physics.fixedStep"},
        {R"({"physics": {"fixedStep": 1e-30}})", "physics.fixedStep"},
        {R"({"scenes": "Boot"})", "scenes"},
        {R"({"screens": {}})", "screens"},
        {R"({"layers": )", "invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)ProjectFile::parse(c.json, "project.json");
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(DataProject, ModuleReadsTheDataRootAndKeepsDefaultsWhenBroken) {
    auto dir = std::filesystem::temp_directory_path() / ("data_project_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    {
        // The temporary stream is destroyed at the end of the statement, which closes the file, so
        // its text is written out before the Application starts reading.
        std::ofstream(dir / "project.json") << R"({"scenes": ["First", "Second"], "physics": {"fixedStep": 0.01}})";
        std::ofstream(dir / "scenes" / "Second.json") << R"([{"name": "Only"}])";
        engine::AppSettings s;
        s.dataRoot = dir;
        engine::Application app(s);
        EXPECT_TRUE(app.module<engine::DataModule>().projectLoaded());
        EXPECT_EQ(app.world().buildList(), (std::vector<std::string>{"First", "Second"}));
        EXPECT_DOUBLE_EQ(app.clock().fixedStep(), 0.01);
        app.world().load(1);
        app.frame();
        EXPECT_EQ(app.world().activeScene().name, "Second");
        EXPECT_EQ(app.world().activeScene().index, 1);
        EXPECT_NE(app.world().findByName("Only"), nullptr);
    }
    // The first application replaced the table. Putting it back lets the second one start from
    // known values, so that what it keeps can be compared with saved.
    Project::current() = saved;
    {
        // Scene names have to be strings, so this file is refused: one error is logged, the
        // application still starts, and tags and build list stay as they were.
        std::ofstream(dir / "project.json") << R"({"scenes": [1, 2]})";
        engine::AppSettings s;
        s.dataRoot = dir;
        LogCapture log;
        engine::Application app(s);
        EXPECT_FALSE(app.module<engine::DataModule>().projectLoaded());
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_EQ(Project::current().tags, saved.tags);
        EXPECT_EQ(app.world().buildList(), saved.scenes);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
