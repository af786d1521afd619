#pragma once
// The world-generation tests' kit: the shipped generator scene ("GeneratedWorld") with its own save
// folder and seed, held back from generating by itself so that each test generates what it asks for.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/components.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/brand_new_world.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace worldgentest {

inline std::filesystem::path tempFolder(const std::string& what) {
    return gamekit::testFolder("worldgen_" + what + "_");
}

// The place of a piece in whole cells of 35 by 15.
struct CellOfPiece {
    int column = 0, row = 0;
    bool operator<(const CellOfPiece& o) const { return column != o.column ? column < o.column : row < o.row; }
    bool operator==(const CellOfPiece&) const = default;
};

class GeneratorScene : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool once = (game::registerComponents(), true);
        (void)once;
        game::GlobalVarsInGame::resetToDefaults();
        saveDir_ = tempFolder("save");
        std::filesystem::remove_all(saveDir_);
        engine::AppSettings s;
        s.dataRoot = PLATFORMER_DATA_DIR;
        s.dataFolder = saveDir_;
        app_ = std::make_unique<engine::Application>(s);
        world().loadNow("GeneratedWorld");
        ASSERT_EQ(world().activeScene().name, "GeneratedWorld");
        generator = world().findFirst<game::BrandNewWorld>();
        ASSERT_TRUE(generator);
        // The scene generates level 1 by itself 0.2 s in; the tests ask for their own levels.
        generator->generateOnStart = 0;
        // The scene manager sets the level prefix 0.1 s after the start.
        app_->runFor(0.15);
        ASSERT_EQ(game::GlobalVarsInGame::level, std::optional<std::string>("Level_"));
    }
    void TearDown() override {
        app_.reset();
        game::GlobalVarsInGame::resetToDefaults();
        std::filesystem::remove_all(saveDir_);
    }

    engine::World& world() { return app_->world(); }
    engine::Application& app() { return *app_; }
    engine::TileLayer& layerNamed(const char* name) {
        engine::Object* o = world().findByName(name);
        EXPECT_TRUE(o && o->get<engine::TileLayer>()) << name;
        return *o->get<engine::TileLayer>();
    }

    // Generates the level with the seed and returns where its pieces lie, read before the merge removes
    // them at the end of the frame.
    std::vector<CellOfPiece> generate(int level, uint64_t seed, std::vector<engine::Vec3>* positions = nullptr) {
        engine::Random::global().seed(seed);
        generator->GenerateWorld(level);
        std::vector<CellOfPiece> out;
        for (const auto& piece : generator->placedPieces()) {
            if (!piece) continue;
            const engine::Vec3 p = piece->position();
            if (positions) positions->push_back(p);
            out.push_back({static_cast<int>(p.x) / 35, static_cast<int>(p.y) / 15});
        }
        return out;
    }

    engine::Ref<game::BrandNewWorld> generator;

private:
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::Application> app_;
};

} // namespace worldgentest
