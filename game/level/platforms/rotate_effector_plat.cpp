#include "game/level/platforms/rotate_effector_plat.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {

bool overlapping(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void RotateEffectorPlat::describe(engine::TypeBuilder<RotateEffectorPlat>& t) {
    (void)t;
}

void RotateEffectorPlat::begin() {
    playersController = world().findFirst<PlayersController>();
}

void RotateEffectorPlat::IsGoingDown(engine::Object& playerOne) {
    player = &playerOne;
    auto* own = get<engine::Collider>();
    auto* hero = playerOne.findInChildren<engine::Collider>();
    if (!own || !hero) return;
    engine::physics().ignorePair(*hero, *own, true);
    startRoutine(CollideAgain(engine::Ref<engine::Collider>(hero)));
}

engine::Routine RotateEffectorPlat::CollideAgain(engine::Ref<engine::Collider> heroCollider) {
    co_await engine::waitGame(kPassTime);
    // A body gone meanwhile has nothing to restore.
    if (!player || !heroCollider) co_return;
    // A body still inside the platform would be caught by it from above again and put back on top: the
    // two collide again once he is clear of it.
    co_await engine::until([this, heroCollider] {
        const auto* own = get<engine::Collider>();
        return !heroCollider || !own || !overlapping(heroCollider->bounds(), own->bounds());
    });
    if (!player || !heroCollider) co_return;
    if (auto* own = get<engine::Collider>()) engine::physics().ignorePair(*heroCollider, *own, false);
}

} // namespace game
