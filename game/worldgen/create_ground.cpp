/*
 * Builds a ground row cell by cell and puts water where it stays open. MiddleEath lays tiles and
 * records their cells in tilesPositionList; EndEarth and RefillEarth walk that record and ask the
 * ground tilemap which neighbours are free, so with an empty record they change nothing. PourWater
 * looks at the tilemap alone. Init belongs before MiddleEath, which takes its start column and
 * background from it, and PourWater belongs after the ground is laid.
 */
#include "game/worldgen/create_ground.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/worldgen/back_ground.hpp"
#include "game/worldgen/ground_controller.hpp"

namespace game {

void CreateGround::describe(engine::TypeBuilder<CreateGround>& t) {
    t.field("tileMapGrnd", &CreateGround::tileMapGrnd)
        .field("tileMapWater", &CreateGround::tileMapWater)
        .field("tileMapDeepWater", &CreateGround::tileMapDeepWater)
        .field("tileMapBackgrnd", &CreateGround::tileMapBackgrnd)
        .field("groundTiles", &CreateGround::groundTiles)
        .field("serializedWaterTiles", &CreateGround::serializedWaterTiles)
        .field("serializedBackgroundTiles", &CreateGround::serializedBackgroundTiles)
        .field("mapBorder", &CreateGround::mapBorder)
        .field("lDifficulty", &CreateGround::lDifficulty);
    t.method("Init", &CreateGround::Init)
        .method("MiddleEath", &CreateGround::MiddleEath)
        .method("EndEarth", &CreateGround::EndEarth)
        .method("RefillEarth", &CreateGround::RefillEarth)
        .method("PourWater", &CreateGround::PourWater);
}

void CreateGround::Init() {
    gC = world().findFirst<GroundController>();
    if (!gC) {
        engine::log::error("CreateGround: no GroundController in the scene");
        return;
    }
    // The background is sought on the controller's own object and may be absent; MiddleEath then
    // lays ground without decoration.
    backGround = gC->object().get<BackGround>();
    startTilesOnMapAt = gC->startTilesOnMapAt;
}

// The result points into the list itself, so it holds only while that list is unchanged.
const std::string* CreateGround::tileOf(const std::vector<std::string>& tiles, size_t i, const char* list) const {
    if (i < tiles.size()) return &tiles[i];
    engine::log::error(std::string("CreateGround: ") + list + " has no tile " + std::to_string(i));
    return nullptr;
}

// A cell laid a second time is recorded a second time, so the record keeps laying order and can
// hold duplicates.
void CreateGround::lay(engine::Cell cell, const std::string& tile) {
    tileMapGrnd->place(cell, tile);
    tilesPositionList.push_back(cell);
}

void CreateGround::MiddleEath(int MapLength) {
    const std::string* middle = tileOf(groundTiles, 1, "groundTiles");
    if (!middle) return;
    if (!tileMapGrnd) {
        engine::log::error("CreateGround: tileMapGrnd is not set; no ground row");
        return;
    }
    engine::Random& random = engine::Random::global();
    // MapLength is the last column, not a count: from 0 to 10 makes 11 columns.
    for (int x = startTilesOnMapAt; x <= MapLength; ++x) {
        // A draw up to lDifficulty leaves a gap, so a higher value gives more gaps.
        if (random.integer(0, 100) <= lDifficulty) continue;
        lay({x, heightGround, 0}, *middle);
        if (backGround) backGround->PopulateBackground(*this, x);
    }
}

void CreateGround::EndEarth() {
    const std::string* right = tileOf(groundTiles, 2, "groundTiles");
    if (!right || !tileMapGrnd) return;
    // Works on a copy because lay appends to tilesPositionList, which would invalidate the
    // iterators of a loop over it.
    const std::vector<engine::Cell> recorded = tilesPositionList;
    for (const engine::Cell& c : recorded)
        if (!tileMapGrnd->occupied({c.x + 1, c.y, c.z})) lay(c, *right);
}

void CreateGround::RefillEarth() {
    const std::string* left = tileOf(groundTiles, 0, "groundTiles");
    const std::string* middle = tileOf(groundTiles, 1, "groundTiles");
    if (!left || !middle || !tileMapGrnd) return;
    const std::vector<engine::Cell> recorded = tilesPositionList;
    for (const engine::Cell& c : recorded) {
        const engine::Cell l{c.x - 1, c.y, c.z};
        const engine::Cell ll{c.x - 2, c.y, c.z};
        // With ground at 3, 5 and 9, cell 4 is closed with a middle tile, while 2 and 8 get left
        // edges. The edge goes on the free cell before a run, so the run grows by one.
        if (!tileMapGrnd->occupied(l) && tileMapGrnd->occupied(ll)) lay(l, *middle);
        if (!tileMapGrnd->occupied(l) && !tileMapGrnd->occupied(ll)) lay(l, *left);
    }
}

void CreateGround::PourWater(int mapLenght) {
    if (!tileMapGrnd) Init();
    if (!tileMapGrnd) {
        engine::log::error("CreateGround: tileMapGrnd is not set; no water poured");
        return;
    }
    const std::string* deep = tileOf(serializedWaterTiles, 0, "serializedWaterTiles");
    const std::string* surface = tileOf(serializedWaterTiles, 1, "serializedWaterTiles");
    if (!deep || !surface || !tileMapWater || !tileMapDeepWater) {
        // A missing tile was already logged by tileOf, so only missing tilemaps are reported here.
        if (!tileMapWater || !tileMapDeepWater) engine::log::error("CreateGround: the water tilemaps are not set");
        return;
    }
    // With mapBorder 20 and a length of 100, this covers columns -20 to 120.
    for (int x = -mapBorder; x <= mapLenght + mapBorder; ++x) {
        // Ground laid after this point would share its cell with surface water, as nothing here
        // takes water away.
        if (!tileMapGrnd->occupied({x, heightGround, 0})) tileMapWater->place({x, heightGround, 0}, *surface);
        tileMapDeepWater->place({x, heightGround - 1, 0}, *deep);
    }
}

} // namespace game
