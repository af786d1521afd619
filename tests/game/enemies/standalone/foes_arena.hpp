#pragma once
// An arena scene from tests/fixtures/enemies/scenes/ loaded on the shipped data, so that the layers are
// the project's and the enemies and the hero are the shipped templates the scene places or the test
// spawns. Positions are set per case.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace foestest {

class FoesArena : public gamekit::GameTest {
protected:
    explicit FoesArena(const std::string& scene) {
        world().setBuildList({scene});
        world().setSceneSource([](engine::World& w, const std::string& name) {
            const std::filesystem::path file =
                std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "enemies" / "scenes" / (name + ".json");
            engine::SceneLoader::buildFile(w, file, PLATFORMER_DATA_DIR, "scenes/" + name + ".json");
            return true;
        });
        world().loadNow(scene);
    }
    ~FoesArena() override { engine::Random::global().clearScript(); }

    engine::Ref<engine::Object> spawn(const char* templatePath, engine::Vec3 at) {
        return engine::instantiate(world(), engine::TemplateRef(templatePath), at, engine::Quat::identity());
    }
    // Places an object, facing right at +1 and left at -1 (enemies; the hero faces the other way).
    static void place(engine::Object& o, engine::Vec2 at, float scaleX = 1) {
        o.setPosition({at.x, at.y, 0});
        const engine::Vec3 s = o.localScale();
        o.setLocalScale({scaleX, s.y, s.z});
    }
};

} // namespace foestest
