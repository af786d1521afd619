/*
 * The hero's touch marks the pickup as activated and fires the animator's "Start" trigger; the
 * object stays in the world until EndEffect is called.
 */
#include "game/level/pickups/holy_pick_up.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void HolyPickUp::describe(engine::TypeBuilder<HolyPickUp>& t) {
    t.field("whatSoundToPlay", &HolyPickUp::whatSoundToPlay);
    t.method("EndEffect", &HolyPickUp::EndEffect);
}

void HolyPickUp::begin() {
    animator = object().get<engine::StateAnimator>();
}

void HolyPickUp::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    // Guards the sound alone: a second touch stays silent but still fires "Start".
    if (!activated) {
        soundManager = world().findFirst<SoundManager>();
        if (soundManager) soundManager->Play(whatSoundToPlay, false);
    }
    activated = true;
    if (animator) animator->setTriggerParam("Start");
}

void HolyPickUp::EndEffect() {
    // An object without a parent is destroyed itself, so a pickup placed at the root also goes.
    engine::Object* parent = object().parent();
    world().destroy(parent ? parent : &object());
}

} // namespace game
