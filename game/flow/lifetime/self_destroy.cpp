/*
 * Exposes by name one method that destroys the owning object, so animation data can call it.
 */
#include "game/flow/lifetime/self_destroy.hpp"

#include "engine/scene/world.hpp"

namespace game {

void SelfDestroy::describe(engine::TypeBuilder<SelfDestroy>& t) {
    t.method("DestroyThisEffect", &SelfDestroy::DestroyThisEffect);
}

void SelfDestroy::DestroyThisEffect() {
    world().destroy(&object());
}

} // namespace game
