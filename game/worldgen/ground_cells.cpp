#include "game/worldgen/ground_cells.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace game::worldgen {

engine::Cell climbToFreeCell(const engine::TileLayer& layer, engine::Cell from) {
    engine::Cell c = from;
    // Ends: the layer holds finitely many tiles, and every step goes higher than the one before.
    for (int step = 1; layer.occupied(c); ++step)
        c.y += step;
    return c;
}

void clearSpot(engine::World& world, engine::Vec2 centre) {
    const engine::QueryFilter everything = engine::QueryFilter::of(engine::LayerMask{~0u});
    for (engine::Collider* c : engine::physics().circleAll(centre, 1, everything)) {
        engine::Object& o = c->object();
        if (!o.hasTag("Ground")) world.destroy(&o);
    }
}

} // namespace game::worldgen
