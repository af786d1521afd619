#pragma once
// The sensors' arena: the scene tests/fixtures/enemies/scenes/EnemySensors.json (floor, wall, gap,
// slope, ledge, bomb, spikes, trap, fence, a block that hides the hero; goblins, a skeleton and a boar
// with their sensors) loaded in an application on the shipped data, so that the layers are the
// project's and the hero is the shipped body template. Positions are set per case; the probes see them
// at once, without a physics step.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/scene_loader.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace sensortest {

inline std::filesystem::path fixtureRoot() {
    return std::filesystem::path(PLATFORMER_FIXTURES_DIR) / "enemies";
}

class SensorArena : public gamekit::GameTest {
protected:
    SensorArena() {
        world().setBuildList({"EnemySensors"});
        world().setSceneSource([](engine::World& w, const std::string& name) {
            engine::SceneLoader::buildFile(w, fixtureRoot() / "scenes" / (name + ".json"), fixtureRoot(),
                                           "scenes/" + name + ".json");
            return true;
        });
        world().loadNow("EnemySensors");
        goblin = world().findByName("Goblin");
        boar = world().findByName("Boar");
        skeleton = world().findByName("Skeleton");
        for (engine::Object* o : world().findAllByTag("Enemy"))
            if (o->name() == "Goblin" && o != goblin.get()) sameKind = o;
        eyes = goblin->get<game::RayCastsCheckers>();
        nose = boar->get<game::AnimalCheckBordersAndObjects>();
        hero = spawnHero("Hero/PlayerOneParent", {-30, 5, 0});
        runFrames(1);
    }

    // A hero body from the shipped template, as the respawn and the armour loss make them.
    engine::Ref<engine::Object> spawnHero(const char* templatePath, engine::Vec3 at) {
        return engine::instantiate(world(), engine::TemplateRef(templatePath), at, engine::Quat::identity());
    }
    // Places an enemy, facing right at +1 and left at -1.
    static void place(engine::Object& o, engine::Vec2 at, float scaleX = 1) {
        o.setPosition({at.x, at.y, 0});
        o.setLocalScale({scaleX, 1, 1});
    }

    engine::Ref<engine::Object> goblin;
    engine::Ref<engine::Object> sameKind;
    engine::Ref<engine::Object> skeleton;
    engine::Ref<engine::Object> boar;
    engine::Ref<engine::Object> hero;
    engine::Ref<game::RayCastsCheckers> eyes;
    engine::Ref<game::AnimalCheckBordersAndObjects> nose;
};

} // namespace sensortest
