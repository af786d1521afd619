// The physics side of the path grid: obstacles taken from colliders.
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/path_grid.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

void PathGrid::scan() {
    Physics* physics = app().findModule<Physics>();
    if (!physics) {
        log::warning("PathGrid on '" + object().path() + "': no physics to scan obstacles with");
        return;
    }
    resetCells();
    const QueryFilter filter = QueryFilter::solidOnly(obstacleMask);
    scanWith([&](Vec2 centre, Vec2 size) { return physics->boxFirst(centre, size, 0, filter) != nullptr; });
}

} // namespace engine
