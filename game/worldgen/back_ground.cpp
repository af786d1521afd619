/*
 * Decorates a ground row by chance, one cell per call, with a tile drawn from the builder's list.
 */
#include "game/worldgen/back_ground.hpp"

#include "engine/core/random.hpp"
#include "game/worldgen/create_ground.hpp"

namespace game {

void BackGround::PopulateBackground(CreateGround& builder, int x) {
    engine::Random& random = engine::Random::global();
    // Draws 61 to 99 pass, so 39 of 100 cells get a tile.
    if (random.integer(0, 100) < kDecorationFrom) return;
    const auto& tiles = builder.serializedBackgroundTiles;
    // An empty list has no index to draw.
    if (tiles.empty() || !builder.tileMapBackgrnd) return;
    const std::string& tile = tiles[static_cast<size_t>(random.index(static_cast<int>(tiles.size())))];
    builder.tileMapBackgrnd->place({x, heightGround + 1, kDecorationDepth}, tile);
}

} // namespace game
