/*
 * Trigger contacts switch the object's child at index 0; until the first contact it stays as the
 * scene has it, and without children nothing happens.
 */
#include "game/presentation/sections/active_near_player.hpp"

#include "engine/core/object.hpp"

namespace game {

void activeNearPlayer::describe(engine::TypeBuilder<activeNearPlayer>&) {}

void activeNearPlayer::showFirstChild(bool on) {
    if (engine::Object* first = object().child(0)) first->setOwnActive(on);
}

void activeNearPlayer::triggerBegin(engine::Collider&) {
    showFirstChild(true);
}

void activeNearPlayer::triggerEnd(engine::Collider&) {
    showFirstChild(false);
}

} // namespace game
