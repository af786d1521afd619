#include "game/level/scenery/clouds_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void CloudsController::describe(engine::TypeBuilder<CloudsController>& t) {
    t.field("paddingBounds", &CloudsController::paddingBounds);
}

float CloudsController::nextWait() {
    // A whole number of seconds from 30 to 59.
    return static_cast<float>(engine::Random::global().integer(30, 60));
}

void CloudsController::begin() {
    timerCount = nextWait();
}

void CloudsController::frame() {
    timerCount -= static_cast<float>(world().clock().frameDt());
    // The hero's moving object: the one his body script sits on (its parent is the scene's fixed holder
    // of hero bodies, which never rises).
    if (!playerOne)
        if (auto body = world().findFirst<PlayerOneScript>()) playerOne = &body->object();
    if (!playerOne || !(playerOne->position().y > kMinHeight) || !(timerCount < 0)) return;
    timerCount = nextWait();
    makeCloud();
}

void CloudsController::makeCloud() {
    // Loaded anew for every cloud.
    clouds = engine::DataModule::currentResources().loadAll<engine::Template>(kCloudsFolder);
    if (clouds.empty()) return;
    engine::Random& random = engine::Random::global();
    const std::shared_ptr<engine::Template>& cloud =
        clouds[static_cast<size_t>(random.index(static_cast<int>(clouds.size())))];
    const float y = static_cast<float>(random.integer(17, 28));
    cloud->instantiate(world(), engine::Vec3{playerOne->position().x + paddingBounds, y, 0}, engine::Quat::identity());
}

} // namespace game
