#include "game/flow/chain/change_fake_scene.hpp"

#include "engine/scene/world.hpp"

namespace game {

namespace {
// Seconds the stand-in scene shows before the target scene loads.
constexpr double kLoadDelay = 1;
} // namespace

void ChangeFakeScene::describe(engine::TypeBuilder<ChangeFakeScene>& t) {
    t.field("targetSceneName", &ChangeFakeScene::targetSceneName);
}

void ChangeFakeScene::begin() {
    // The boot scene always leads to the logo, whatever its data names.
    targetSceneName = "Logo";
    startRoutine(LoadTargetScene());
}

engine::Routine ChangeFakeScene::LoadTargetScene() {
    co_await engine::waitGame(kLoadDelay);
    world().load(targetSceneName);
}

} // namespace game
