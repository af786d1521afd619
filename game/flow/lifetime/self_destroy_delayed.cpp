#include "game/flow/lifetime/self_destroy_delayed.hpp"

#include "engine/scene/world.hpp"

namespace game {

void SelfDestroyDelayed::describe(engine::TypeBuilder<SelfDestroyDelayed>& t) {
    t.method("DestDelayed", &SelfDestroyDelayed::DestDelayed);
}

void SelfDestroyDelayed::begin() {
    callLater("DestDelayed", 3);
}

void SelfDestroyDelayed::DestDelayed() {
    world().destroy(&object());
}

} // namespace game
