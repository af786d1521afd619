// The shipped data folder against the registered classes: every template makes its objects and every
// scene of the demo loads, without an error.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/data/template_ref.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

namespace fs = std::filesystem;

class ShippedData : public gamekit::GameTest {};

// "Hero/PlayerOneParent" for data/templates/Hero/PlayerOneParent.json, in a fixed order.
std::vector<std::string> templatePaths() {
    const fs::path root = fs::path(PLATFORMER_DATA_DIR) / "templates";
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ShippedData, EveryTemplateMakesItsObject) {
    const auto paths = templatePaths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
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
        EXPECT_NE(body->name().find("PlayerOneParent"), std::string::npos);
        engine::Object* sprites = body->child(0);
        ASSERT_NE(sprites, nullptr);
        // Ground check, attack point and water head check, and the hammer-in-hand sprite's path.
        for (int i : {2, 3, 9})
            EXPECT_NE(sprites->child(i), nullptr) << i;
        engine::Object* o = body;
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
        world().loadNow(scene);
        EXPECT_EQ(world().activeScene().name, scene);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
}

} // namespace
