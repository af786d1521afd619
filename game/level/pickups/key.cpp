/*
 * The first touch writes the key into the shared game globals at once, then starts the animation;
 * the object itself lasts until GetKey destroys it.
 */
#include "game/level/pickups/key.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void Key::describe(engine::TypeBuilder<Key>& t) {
    t.field("keyID", &Key::keyID);
    t.method("GetKey", &Key::GetKey);
}

void Key::begin() {
    animator = object().get<engine::StateAnimator>();
}

void Key::triggerBegin(engine::Collider& other) {
    if (collected || other.object().tag() != "PlayerOne") return;
    collected = true;
    // Ends further contacts while the animation plays; a key without its own collider relies on
    // the collected flag.
    if (auto* own = object().get<engine::Collider>()) own->setEnabled(false);
    G::keysIDs.push_back(keyID);
    ++G::keysFoundLvl;
    if (animator) animator->setTriggerParam("Pickup");
}

void Key::GetKey() {
    world().destroy(&object());
}

} // namespace game
