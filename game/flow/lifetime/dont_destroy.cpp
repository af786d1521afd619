#include "game/flow/lifetime/dont_destroy.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DontDestroy::begin() {
    // A child under a kept root already survives with it; only a root can be kept on its own.
    if (object().kept()) return;
    world().keepAcrossScenes(object());
}

} // namespace game
