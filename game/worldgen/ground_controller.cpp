/*
 * Gathers the tilemaps under the grid object into one ground and one slopes tilemap, and brings
 * platforms back after a delay. MergeTilemaps copies the tiles first, then moves other objects out
 * of the pieces, and destroys the source tilemaps last. respawnPlatform only resolves the resource
 * path; the routine it starts does the waiting, loading and placing.
 */
#include "game/worldgen/ground_controller.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/scene/world.hpp"

namespace game {

void GroundController::describe(engine::TypeBuilder<GroundController>& t) {
    t.field("TilemapDefGround", &GroundController::TilemapDefGround)
        .field("startTilesOnMapAt", &GroundController::startTilesOnMapAt)
        .field("slopeWidth", &GroundController::slopeWidth)
        .field("listOfVectorsList", &GroundController::listOfVectorsList);
    t.method("MergeTilemaps", &GroundController::MergeTilemaps);
}

void GroundController::CreateTiles(engine::TileLayer& currentMap, engine::Cell position, const std::string& tile) {
    currentMap.place(position, tile);
}

void GroundController::MergeTilemaps() {
    engine::Object* gridObject = world().findByName(kGridGroundName);
    if (!gridObject) {
        engine::log::error("GroundController: no object named \"GridGround\"; nothing merged");
        return;
    }
    gridGround = gridObject->get<engine::CellGrid>();
    const std::vector<engine::TileLayer*> tilemaps = gridObject->findAllInChildren<engine::TileLayer>(true);
    // The objects are listed before any is moved, so the re-parenting below does not disturb the
    // walk.
    std::vector<engine::Object*> transforms;
    gridObject->walk([&](engine::Object& o) {
        if (&o != gridObject) transforms.push_back(&o);
    });

    engine::Object* groundObject = world().findByName(kDefGroundName);
    engine::Object* slopesObject = world().findByName(kDefSlopesName);
    engine::TileLayer* defGround = groundObject ? groundObject->get<engine::TileLayer>() : nullptr;
    engine::TileLayer* defSlopes = slopesObject ? slopesObject->get<engine::TileLayer>() : nullptr;
    // Both targets are checked before the first change, so a failed merge leaves the pieces whole.
    if (!defGround || !defSlopes) {
        engine::log::error("GroundController: the tilemaps \"DefGround\" and \"DefSlopes\" are needed; nothing merged");
        return;
    }

    std::vector<engine::Object*> sources;
    for (engine::TileLayer* source : tilemaps) {
        const std::string& name = source->name();
        // The targets may themselves hang under the grid; skipping them by name keeps them from
        // being copied onto themselves and then destroyed.
        if (name == kDefGroundName || name == kDefSlopesName) continue;
        engine::TileLayer& target = name == kSlopesName ? *defSlopes : *defGround;
        for (const auto& [cell, tile] : source->tiles()) {
            // Pieces stand at different places, so a source cell goes through its world position
            // to find the target cell. floor keeps negative positions in the right cell: -0.5
            // becomes -1, where a plain cast would give 0.
            const engine::Vec3 p = source->cellCorner(cell);
            target.place({static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
                          static_cast<int>(std::floor(p.z))},
                         tile);
        }
        sources.push_back(&source->object());
    }

    // The objects placed inside the pieces move out first: a destroy request takes the whole subtree.
    for (engine::Object* o : transforms) {
        // Child tilemaps stay where they are; they are in this list too, so their own children get
        // moved in their turn.
        if (!o->get<engine::TileLayer>()) continue;
        // attachTo changes the parent's child list, so the loop runs over a copy.
        const std::vector<engine::Object*> children = o->children();
        for (engine::Object* child : children)
            if (!child->get<engine::TileLayer>()) child->attachTo(gridObject, true);
    }
    for (engine::Object* o : sources)
        world().destroy(o);
}

void GroundController::respawnPlatform(engine::Vec3 originPos, const std::string& objectString) {
    auto path = engine::Resources::joinName(kPlatformsFolder, objectString);
    // A name that cannot be joined to the folder ends the request silently, with no routine
    // started.
    if (!path) return;
    startRoutine(platformLater(originPos, *path));
}

// The arguments are taken by value because the routine outlives its caller; a reference could
// dangle once the wait begins.
engine::Routine GroundController::platformLater(engine::Vec3 originPos, std::string path) {
    co_await engine::waitGame(kPlatformRespawnDelay);
    auto platform = engine::DataModule::currentResources().load<engine::Template>(path);
    if (!platform) {
        engine::log::error("GroundController: no platform resource '" + path + "'");
        co_return;
    }
    // Only x and y of the old position are kept; the platform returns at depth 0 without rotation.
    platform->instantiate(world(), engine::Vec3{originPos.x, originPos.y, 0}, engine::Quat::identity());
}

} // namespace game
