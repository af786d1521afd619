/*
 * Sends PlayerOne's arrival to HideSwingAndUp, which fades three panels at once; other objects are
 * ignored.
 */
#include "game/level/tutorial/up_here_n_swing.hpp"

#include "game/level/tutorial/tuto_zone.hpp"

namespace game {

void UpHereNSwing::describe(engine::TypeBuilder<UpHereNSwing>&) {}

void UpHereNSwing::triggerBegin(engine::Collider& other) {
    tutoZoneReached(*this, other, &TutoManager::HideSwingAndUp);
}

} // namespace game
