// The shipped data folder against the registered classes: every template makes its objects and every
// scene of the demo loads, without an error.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/physics_material.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

namespace fs = std::filesystem;

// Checks the shipped JSON data by loading it through the real engine and looking at the objects
// that result. The fixture tests share one shape: make a template or load a scene in the fixture's
// world, then test its components, its child layout or the captured log. Template paths come from
// walking the folder, so a new template is covered without an edit here. Scene names come partly
// from fixed lists and partly from the build list, which is read while GoogleTest registers the
// tests and gives one test per scene.
class ShippedData : public gamekit::GameTest {};

// "Hero/PlayerOneParent" for data/templates/Hero/PlayerOneParent.json, in a fixed order.
std::vector<std::string> templatePaths() {
    const fs::path root = fs::path(PLATFORMER_DATA_DIR) / "templates";
    std::vector<std::string> out;
    // The generic form keeps forward slashes on every platform, which is the form the template
    // names passed to instantiate have throughout these tests.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    // Directory iteration has no specified order; sorting makes runs comparable between machines.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ShippedData, EveryTemplateMakesItsObject) {
    const auto paths = templatePaths();
    // With no paths the loop below would check nothing and still pass.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // One capture per template, so an error counts against the path in the trace. The count is
        // read before the destroy, so it covers only the making of the object.
        engine::LogCapture log;
        engine::Object* made = engine::instantiate(world(), path, engine::Vec3{0, 50, 0});
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
        world().destroy(made);
        runFrames(1);
    }
}

TEST_F(ShippedData, TheHeroBodiesHaveTheLayoutTheControllerBinds) {
    for (const char* path : {"Hero/PlayerOneParent", "Hero/PlayerOneNaked"}) {
        SCOPED_TRACE(path);
        engine::Object* body = engine::instantiate(world(), path);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->tag(), "PlayerOne");
        EXPECT_EQ(body->layer(), 10);
        // A substring match: the PlayerOneNaked template must also yield a body whose name
        // contains PlayerOneParent.
        EXPECT_NE(body->name().find("PlayerOneParent"), std::string::npos);
        engine::Object* sprites = body->child(0);
        ASSERT_NE(sprites, nullptr);
        // Ground check, attack point and water head check, and the hammer-in-hand sprite's path.
        for (int i : {2, 3, 9})
            EXPECT_NE(sprites->child(i), nullptr) << i;
        engine::Object* o = body;
        // Walks down one child index per level: child 0 of the body, then its child 1, and so on
        // to child 4. A missing level leaves the pointer null for the remaining steps, so a broken
        // path ends in the check below and not in a null dereference.
        for (int i : {0, 1, 0, 3, 0, 4})
            o = o ? o->child(i) : nullptr;
        EXPECT_NE(o, nullptr);
        world().destroy(body);
        runFrames(1);
    }
}

TEST_F(ShippedData, TheDemoScenesLoad) {
    for (const char* scene : {"Boot", "Map01", "CompleteLevel", "Map02"}) {
        SCOPED_TRACE(scene);
        engine::LogCapture log;
        // The name is checked with no frame run in between, so the scene has to be active as soon
        // as this call returns.
        world().loadNow(scene);
        EXPECT_EQ(world().activeScene().name, scene);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
}

TEST_F(ShippedData, TheSoundListHoldsEverySoundTheGamePlays) {
    engine::Object* kept = engine::instantiate(world(), "Kept/SoundManager");
    ASSERT_NE(kept, nullptr);
    const auto& sounds = kept->get<game::SoundManager>()->sounds;
    for (const char* name : {"forestAmbient", "menuPress", "menuMove", "click",      "showPopUp",    "hitArmor0",
                             "hitArmor1",     "hitArmor2", "dead",     "reallyDead", "fireCauldron", "createCoin",
                             "completeStuff", "landTouch", "running",  "jumpHaha",   "jumpHop",      "shieldHitted",
                             "hitMiss1",      "hitMiss2",  "hitMiss3", "slash",      "catchLadder",  "torchOnOffAndHit",
                             "payCoins",      "secret1",   "hitBoard", "throwBomb",  "bowEmpty"}) {
        SCOPED_TRACE(name);
        auto it = std::find_if(sounds.begin(), sounds.end(), [&](const game::Sound& s) { return s.name == name; });
        // Has to be fatal, as the iterator is dereferenced next. A listed sound without a clip
        // fails too.
        ASSERT_NE(it, sounds.end());
        EXPECT_TRUE(it->clip);
    }
}

TEST_F(ShippedData, TheKeptControllerStrikesHardAndCarriesItsStick) {
    engine::Object* kept = engine::instantiate(world(), "Kept/PlayersController");
    ASSERT_NE(kept, nullptr);
    EXPECT_GT(kept->get<game::PlayersController>()->attackDamage, 0);
    EXPECT_NE(kept->get<game::FloatingJoyStick>(), nullptr);
}

TEST_F(ShippedData, EveryMapHasItsMusicAndAHeroWhoseStrikesHurt) {
    for (const char* scene : {"Map01", "Map02"}) {
        SCOPED_TRACE(scene);
        world().loadNow(scene);
        auto manager = world().findFirst<game::GameManager>();
        ASSERT_TRUE(manager);
        EXPECT_FALSE(manager->currentMapSong.name.empty());
        EXPECT_TRUE(manager->currentMapSong.clip);
        auto controller = world().findFirst<game::PlayersController>();
        ASSERT_TRUE(controller);
        EXPECT_GT(controller->attackDamage, 0);
        // Looked up on the controller's own object, so a stick elsewhere in the scene does not
        // count.
        EXPECT_NE(controller->object().get<game::FloatingJoyStick>(), nullptr);
    }
}

TEST_F(ShippedData, FullFrictionHoldsTheHeroOnTheSteepestWalkableSlope) {
    // Friction mixes as the root of the product, and the ground keeps the default.
    auto grip = engine::DataModule::currentResources().load<engine::PhysicsMaterial>("Physics/fullFriction");
    ASSERT_TRUE(grip);
    engine::Object* kept = engine::instantiate(world(), "Kept/PlayersController");
    ASSERT_NE(kept, nullptr);
    const float limit = kept->get<game::PlayersController>()->maxSlopeAngleVert;
    const float mixed = std::sqrt(grip->friction() * engine::PhysicsMaterial::defaultFriction);
    // A body rests on a slope while its friction coefficient exceeds the tangent of the angle. The
    // limit is in degrees, hence the conversion; a limit of 45, for instance, would need a mixed
    // friction above 1.
    EXPECT_GT(mixed, std::tan(limit * 3.14159265f / 180));
}

// The build list's scenes that have a file, in build order.
std::vector<std::string> builtScenes() {
    const fs::path data(PLATFORMER_DATA_DIR);
    std::ifstream in(data / "project.json");
    // Throws on an absent or malformed file, as at() does on an absent key, so neither passes for
    // an empty list.
    const nlohmann::json project = nlohmann::json::parse(in);
    std::vector<std::string> out;
    // A listed scene without a file is dropped silently here.
    for (const auto& name : project.at("scenes"))
        if (fs::exists(data / "scenes" / (name.get<std::string>() + ".json"))) out.push_back(name.get<std::string>());
    return out;
}

class ShippedScene : public gamekit::GameTest, public ::testing::WithParamInterface<std::string> {};

// Each scene on its own, as the program starts it with --scene: it loads, its objects start and run a
// frame, and nothing on the way is an error or a warning.
TEST_P(ShippedScene, LoadsAndStartsWithoutAnErrorOrAWarning) {
    const std::string& scene = GetParam();
    // Opened before the load, so that messages from loading count as well as those from the
    // frames.
    engine::LogCapture log;
    world().loadNow(scene);
    EXPECT_EQ(world().activeScene().name, scene);
    runFrames(2);
    for (const engine::LogLine& l : log.lines())
        EXPECT_EQ(l.level, engine::LogLevel::Info) << scene << ": " << l.text;
}

// Guards the filter in builtScenes: a scene lost from the list or the folder would otherwise just
// have no test. The nine names here must have both an entry and a file.
TEST(ShippedScenes, TheBuildListNamesTheSceneFilesItLoads) {
    const auto scenes = builtScenes();
    for (const char* scene :
         {"Boot", "Logo", "MainMenu", "Tutorial", "ChooseMenu", "Intro", "Map01", "Map09", "CompleteLevel"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << scene;
}

// The scene name becomes the end of the test name, as in
// BuildList/ShippedScene.LoadsAndStartsWithoutAnErrorOrAWarning/Map01. GoogleTest accepts only
// letters, digits and underscores there and no duplicates, which binds the names in the build
// list.
INSTANTIATE_TEST_SUITE_P(BuildList, ShippedScene, ::testing::ValuesIn(builtScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

} // namespace
