/*
 * The first instance to start claims the static reference and is kept across scene loads, while
 * wake has already paired each one with the manager on its own object.
 */
#include "game/presentation/audio/sound_manager_singleton.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

engine::Ref<soundManagerSingleton> soundManagerSingleton::inst;

void soundManagerSingleton::describe(engine::TypeBuilder<soundManagerSingleton>&) {}

void soundManagerSingleton::wake() {
    soundManager = get<SoundManager>();
}

void soundManagerSingleton::begin() {
    if (inst && inst.get() != this) {
        world().destroy(&object());
        return;
    }
    inst = this;
    world().keepAcrossScenes(object());
}

} // namespace game
