#include "game/flow/lifetime/self_destroy_delayed.hpp"

#include "engine/scene/world.hpp"

namespace game {

namespace {
// Seconds the object lives before it destroys itself.
constexpr double kDestroyDelay = 3;
} // namespace

void SelfDestroyDelayed::describe(engine::TypeBuilder<SelfDestroyDelayed>& t) {
    t.method("DestDelayed", &SelfDestroyDelayed::DestDelayed);
}

void SelfDestroyDelayed::begin() {
    callLater("DestDelayed", kDestroyDelay);
}

void SelfDestroyDelayed::DestDelayed() {
    world().destroy(&object());
}

} // namespace game
