/*
 * Builds the test room by instantiating random room templates under one named grid. NewRoom finds
 * the grid and walks the columns, and AddRandomRoomPiece loads the level's templates, picks one
 * and attaches the result to that grid. NewRoom has to find the grid first, since
 * AddRandomRoomPiece places nothing without it.
 */
#include "game/worldgen/random_rooms.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RandomRooms::describe(engine::TypeBuilder<RandomRooms>& t) {
    t.field("level", &RandomRooms::level);
    t.method("NewRoom", &RandomRooms::NewRoom);
}

void RandomRooms::NewRoom() {
    engine::Object* o = world().findByName(kGridName);
    grid = o ? o->get<engine::CellGrid>() : nullptr;
    if (!grid) {
        engine::log::error("RandomRooms: no grid named \"GridTestRoom\"; no room is made");
        return;
    }
    // Each column gets a lower room at y = 0 and an upper one at y = 15; column 2 starts at x =
    // 70.
    for (int i = 0; i < kColumns; ++i) {
        AddRandomRoomPiece(kCellWidth * static_cast<float>(i), kCellWidth * static_cast<float>(i + 1), 0);
        AddRandomRoomPiece(kCellWidth * static_cast<float>(i), kCellWidth * static_cast<float>(i + 1), kUpperRow);
    }
}

void RandomRooms::AddRandomRoomPiece(float xMin, float /*xMax*/, float yMin) {
    auto levelFolder = engine::Resources::joinName(kRoomsRoot, level);
    if (!levelFolder) return;
    auto loaded = engine::DataModule::currentResources().loadAll<engine::Template>(*levelFolder + "/UpperPart");
    mapPieces.assign(loaded.begin(), loaded.end());
    // The random index below needs at least one piece to choose from.
    if (mapPieces.empty()) {
        engine::log::error("RandomRooms: no room pieces in '" + *levelFolder + "/UpperPart'");
        return;
    }
    if (!grid) return;
    const auto& piece =
        mapPieces[static_cast<size_t>(engine::Random::global().index(static_cast<int>(mapPieces.size())))];
    // Truncation drops any fraction towards zero, so the room's origin has whole coordinates.
    engine::Object* room =
        piece->instantiate(world(), engine::Vec3{std::trunc(xMin), std::trunc(yMin), 0}, engine::Quat::identity());
    if (!room) return;
    room->attachTo(&grid->object(), true);
    tilemap = room->get<engine::TileLayer>();
}

} // namespace game
