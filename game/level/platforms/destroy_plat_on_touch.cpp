#include "game/level/platforms/destroy_plat_on_touch.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/level/platforms/new_plat_move.hpp"

namespace game {

void DestroyPlatOnTouch::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("Platform") || !ProjectilePools::Instance) return;
    // A platform without a mover is refused by the pool, with its warning.
    ProjectilePools::Instance->ReturnNewPlatMove(engine::Ref<NewPlatMove>(other.object().get<NewPlatMove>()));
}

} // namespace game
