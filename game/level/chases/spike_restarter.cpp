#include "game/level/chases/spike_restarter.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"

namespace game {

void SpikeRestarter::describe(engine::TypeBuilder<SpikeRestarter>& t) {
    (void)t;
}

void SpikeRestarter::triggerBegin(engine::Collider& other) {
    // The hero's body is tagged "PlayerOne"; no object carries "Player".
    if (!other.object().hasTag("PlayerOne")) return;
    if (auto* wall = findInParents<MovingWallToRight>()) wall->RestoreWallPosNow();
}

} // namespace game
