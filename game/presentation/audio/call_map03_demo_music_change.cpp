/*
 * Sets trolleyReady on the scene's Map03DemoMusicChanger when an object tagged "PlayerOne" enters
 * the trigger; other objects are ignored.
 */
#include "game/presentation/audio/call_map03_demo_music_change.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/map03_demo_music_changer.hpp"

namespace game {

void CallMap03DemoMusicChange::describe(engine::TypeBuilder<CallMap03DemoMusicChange>& t) {
    (void)t;
}

void CallMap03DemoMusicChange::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    auto changer = world().findFirst<Map03DemoMusicChanger>();
    if (!changer) {
        engine::log::error("CallMap03DemoMusicChange: no Map03DemoMusicChanger in the scene");
        return;
    }
    // Passing again is harmless: the flag just stays true, and the message is logged only when it
    // was not yet set.
    if (!changer->trolleyReady) engine::log::info("trolley music: armed");
    changer->trolleyReady = true;
}

} // namespace game
