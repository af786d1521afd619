/*
 * Builds a level by filling a grid of areas with randomly drawn map pieces, then sets the start
 * position and the exit and merges the pieces. GenerateWorld runs NewCell, which names the level,
 * loads its piece pools, cuts the area into cells and either walks a labyrinth path or fills a
 * flat row. Both ways place pieces through one routine, which keeps the shared tilemap at the
 * newest piece; the first piece is recorded separately. Drawing a piece removes it from its pool,
 * and the pools are loaded and checked before anything is placed.
 */
#include "game/worldgen/brand_new_world.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/worldgen/create_ground.hpp"
#include "game/worldgen/first_ground_tile_available.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/last_ground_tile_available.hpp"
#include "game/worldgen/slopes_controller.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

constexpr const char* kStartName = "Start";
// These six name the subfolders of a labyrinth level. The four without AfterDown or AfterUp also
// serve as the kinds the walk records and compares.
constexpr const char* kRightLow = "Right_Low";
constexpr const char* kUpLow = "Up_Low";
constexpr const char* kRightLowAfterDown = "Right_Low_AfterDown";
constexpr const char* kRightHigh = "Right_High";
constexpr const char* kDownHigh = "Down_High";
constexpr const char* kRightHighAfterUp = "Right_High_AfterUp";

std::string xy(engine::Vec3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
    return buf;
}

} // namespace

void BrandNewWorld::describe(engine::TypeBuilder<BrandNewWorld>& t) {
    t.field("columns", &BrandNewWorld::columns)
        .field("rows", &BrandNewWorld::rows)
        .field("labyrinth", &BrandNewWorld::labyrinth)
        .field("level", &BrandNewWorld::level)
        .field("generateOnStart", &BrandNewWorld::generateOnStart);
    t.method("GenerateWorld", &BrandNewWorld::GenerateWorld);
}

void BrandNewWorld::begin() {
    // A positive value is the level number to generate; zero or less leaves it to a caller of
    // GenerateWorld.
    if (generateOnStart > 0) startRoutine(generateAfterStart());
}

engine::Routine BrandNewWorld::generateAfterStart() {
    // The scene manager sets the level prefix 0.1 s after the start.
    co_await engine::waitGame(0.2);
    // Read again: a caller that took the generation over in the meantime set it to 0.
    if (generateOnStart > 0) GenerateWorld(generateOnStart);
}

void BrandNewWorld::GenerateWorld(int lvlNum) {
    if (!NewCell(lvlNum)) return;
    lookUp();
    // NewCell returns true even if no piece could be drawn, so the tilemaps it cleared beforehand
    // show here that nothing was placed.
    if (!globalVarsInGame || !globalVarsInGame->firstTilemap || !globalVarsInGame->lastTilemap) {
        engine::log::error("BrandNewWorld: no piece was placed; the world has no start and no exit");
        return;
    }
    auto first = world().findFirst<FirstGroundTileAvailable>();
    auto last = world().findFirst<LastGroundTileAvailable>();
    engine::TileLayer* firstMap = globalVarsInGame->firstTilemap.get();
    engine::TileLayer* lastMap = globalVarsInGame->lastTilemap.get();
    if (first && firstMap) {
        // worldPos is read only after this call. Both tile searches work on the pieces' own
        // layers, so they come before the merge. The half unit added on each axis turns a position
        // of (12, 3) into a start at (12.5, 3.5).
        first->FristTile(*firstMap);
        // A new body after a death starts where the first one did.
        if (engine::Object* start = world().findByName(kStartName))
            start->setPosition({first->worldPos.x + 0.5f, first->worldPos.y + 0.5f, 0});
    } else
        engine::log::error("BrandNewWorld: no FirstGroundTileAvailable in the scene; no hero is placed");
    if (last && lastMap)
        last->LastTile(*lastMap);
    else
        engine::log::error("BrandNewWorld: no LastGroundTileAvailable in the scene; no exit is placed");
    if (groundController)
        groundController->MergeTilemaps();
    else
        engine::log::error("BrandNewWorld: no GroundController in the scene; the pieces are not merged");
}

// Runs before and again after the pieces are placed, so the references match the scene at each
// point. A component that is absent leaves its reference empty, and the ones used here are tested
// first.
void BrandNewWorld::lookUp() {
    groundController = world().findFirst<GroundController>();
    slopesController = world().findFirst<SlopesController>();
    createG = world().findFirst<CreateGround>();
    globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    grid = world().findFirst<engine::CellGrid>();
}

// The order counts: the level name leads to the folders, SetMapValues then fixes the map kind with
// its rows and columns, and only after that can the cells be cut. Each failed check returns before
// a piece is placed.
bool BrandNewWorld::NewCell(int lvlNum) {
    lookUp();
    if (!G::level) {
        engine::log::error("BrandNewWorld: no level prefix is set; no world is made");
        return false;
    }
    // A prefix "A" and number 3 give "A3", which is also the level's folder name under
    // kPiecesRoot.
    level = *G::level + std::to_string(lvlNum);
    if (!grid) {
        engine::log::error("BrandNewWorld: the scene has no grid; no world is made");
        return false;
    }
    if (!SetMapValues()) return false;
    if (!LoadAllLabMapPieces(level)) return false;
    // Refused only when all six pools are empty; a single empty pool shows up later, when the walk
    // draws from it.
    if (labyrinth && MPRL.empty() && MPUL.empty() && MPRLAD.empty() && MPRH.empty() && MPDH.empty() && MPRHAU.empty()) {
        engine::log::error("BrandNewWorld: level '" + level +
                           "' has no \"Flat\" piece first and no labyrinth pieces; no world is made");
        return false;
    }

    // The row runs fastest, so with two rows column x has its lower cell at index 2x and its upper
    // cell at 2x + 1. The labyrinth walk relies on this: +2 is right, +1 is up and -1 is down.
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            MapCoordenate c;
            c.posX = x;
            c.posY = y;
            // Of eight columns, column 3 spans 3/8 to 4/8 of the area's width, and its right edge
            // is the left edge of column 4.
            c.xMin = kAreaWidth / static_cast<float>(columns) * static_cast<float>(x);
            c.xMax = kAreaWidth / static_cast<float>(columns) * static_cast<float>(x + 1);
            c.yMin = kAreaHeight / static_cast<float>(rows) * static_cast<float>(y);
            c.yMax = kAreaHeight / static_cast<float>(rows) * static_cast<float>(y + 1);
            ListMapCoordenates.push_back(c);
        }

    placed_.clear();
    if (globalVarsInGame) {
        // Cleared so that a run which places nothing is not mistaken for a success on the strength
        // of an earlier world's layers.
        globalVarsInGame->firstTilemap = {};
        globalVarsInGame->lastTilemap = {};
    }
    if (labyrinth)
        generateLabyrinth();
    else
        generateFlatMap();
    engine::log::info("World '" + level + "' generated: " + std::to_string(placed_.size()) + " pieces");
    return true;
}

// The first piece listed in the level's folder decides the map kind: a name such as "Flat_2" gives
// one row of 8 cells, another name a labyrinth of two rows and 16 cells. The rows and columns set
// in the scene data are overwritten.
bool BrandNewWorld::SetMapValues() {
    auto folder = engine::Resources::joinName(kPiecesRoot, level);
    if (!folder) return false;
    Pool all;
    if (!loadPool(*folder, all)) return false;
    if (all.empty()) {
        engine::log::error("BrandNewWorld: the folder '" + *folder + "' holds no map pieces; no world is made");
        return false;
    }
    // A prefix test: a name shorter than four characters is simply not a flat piece.
    labyrinth = all.front()->name().rfind("Flat", 0) != 0;
    if (!labyrinth) {
        // All the pieces join the flat pool, whatever the later ones are called.
        flatMapPieces.insert(flatMapPieces.end(), all.begin(), all.end());
        rows = 1;
    } else {
        rows = 2;
    }
    columns = 8;
    return true;
}

bool BrandNewWorld::LoadAllLabMapPieces(const std::string& levelName) {
    auto folder = engine::Resources::joinName(kPiecesRoot, levelName);
    if (!folder) return false;
    const std::string base = *folder + "/";
    // Stops at the first folder with a broken piece; a folder that does not exist counts as loaded
    // and leaves its pool empty.
    return loadPool(base + kRightLow, MPRL) && loadPool(base + kUpLow, MPUL) &&
           loadPool(base + kRightLowAfterDown, MPRLAD) && loadPool(base + kRightHigh, MPRH) &&
           loadPool(base + kDownHigh, MPDH) && loadPool(base + kRightHighAfterUp, MPRHAU);
}

bool BrandNewWorld::loadPool(const std::string& folder, Pool& pool) {
    engine::Resources& res = engine::DataModule::currentResources();
    const auto& dataRoot = app().settings().dataRoot;
    // A folder a level does not use (the labyrinth kinds of a flat level) is simply empty.
    std::error_code ec;
    // The error-code form does not throw, so a file system error is treated like an absent folder.
    if (!std::filesystem::is_directory(res.root() / folder, ec)) return true;
    bool ok = true;
    for (const std::string& path : res.list<engine::Template>(folder)) {
        std::string why;
        auto piece = std::static_pointer_cast<const engine::Template>(res.find(typeid(engine::Template), path, &why));
        if (piece) {
            try {
                // Reading the blueprint now brings out a LoadError before placing begins, not
                // halfway through a world.
                piece->blueprint(dataRoot);
            } catch (const engine::LoadError& e) {
                why = e.what();
                piece.reset();
            }
        }
        if (!piece) {
            engine::log::error("BrandNewWorld: the map piece '" + path + "' is broken (" + why + "); no world is made");
            // The loop goes on after a failure, so every broken piece of the folder is logged in
            // one run.
            ok = false;
            continue;
        }
        pool.push_back(std::move(piece));
    }
    return ok;
}

// Draws without putting back: a pool of three pieces serves three draws, and the fourth logs an
// error and returns null. Callers must test for that before placing.
BrandNewWorld::Piece BrandNewWorld::takeRandom(Pool& pool, const char* poolName) {
    if (pool.empty()) {
        engine::log::error(std::string("BrandNewWorld: no piece left in ") + poolName + " of level '" + level + "'");
        return nullptr;
    }
    const int i = engine::Random::global().index(static_cast<int>(pool.size()));
    Piece piece = pool[static_cast<size_t>(i)];
    pool.erase(pool.begin() + i);
    return piece;
}

void BrandNewWorld::place(const Piece& piece, float xMin, float yMin) {
    // Cell bounds can be fractional; cutting them towards zero, such as 12.5 to 12, puts the piece
    // at whole coordinates.
    const engine::Vec3 at{std::trunc(xMin), std::trunc(yMin), 0};
    engine::Object* o = piece->instantiate(world(), at, engine::Quat::identity());
    if (!o) return;
    // The grid is not tested here because NewCell gives up without one.
    o->attachTo(&grid->object(), true);
    tilemap = o->get<engine::TileLayer>();
    if (!tilemap) engine::log::error("BrandNewWorld: the map piece '" + piece->file() + "' carries no tilemap");
    // Each piece overwrites this, so after the run it is the piece placed last, the one
    // GenerateWorld uses for the exit.
    if (globalVarsInGame) globalVarsInGame->lastTilemap = tilemap;
    placed_.push_back(o);
    engine::log::info("World piece '" + piece->name() + "' placed at " + xy(at));
}

bool BrandNewWorld::AddRandomLowerMap(float xMin, float /*xMax*/, float yMin) {
    Piece piece;
    // After a piece leading down, only MPRLAD is drawn from. It is recorded as plain Right_Low, so
    // the path goes right next and cannot turn straight back up. Otherwise the choice between up
    // and right is even.
    if (labyrinthCurrentMap == kDownHigh) {
        RandomMap = kRightLow;
        piece = takeRandom(MPRLAD, "MPRLAD");
    } else if (engine::Random::global().integer(0, 2) == 1) {
        RandomMap = kUpLow;
        piece = takeRandom(MPUL, "MPUL");
    } else {
        RandomMap = kRightLow;
        piece = takeRandom(MPRL, "MPRL");
    }
    if (!piece) return false;
    place(piece, xMin, yMin);
    // Recorded only after a successful placement, since the walk takes its next move from this
    // value.
    labyrinthCurrentMap = RandomMap;
    return true;
}

bool BrandNewWorld::AddRandomUpperMap(float xMin, float /*xMax*/, float yMin) {
    Piece piece;
    // The counterpart of the lower row: after Up_Low only MPRHAU is drawn from and recorded as
    // Right_High, so the path moves right at least once before it can go down.
    if (labyrinthCurrentMap == kUpLow) {
        RandomMap = kRightHigh;
        piece = takeRandom(MPRHAU, "MPRHAU");
    } else if (engine::Random::global().integer(0, 2) == 1) {
        RandomMap = kDownHigh;
        piece = takeRandom(MPDH, "MPDH");
    } else {
        RandomMap = kRightHigh;
        piece = takeRandom(MPRH, "MPRH");
    }
    if (!piece) return false;
    place(piece, xMin, yMin);
    labyrinthCurrentMap = RandomMap;
    return true;
}

// No kind is recorded, because the cells of a flat map are filled in order without a walk.
bool BrandNewWorld::AddRandomFlatMap(float xMin, float /*xMax*/, float yMin) {
    Piece piece = takeRandom(flatMapPieces, "flatMapPieces");
    if (!piece) return false;
    place(piece, xMin, yMin);
    return true;
}

void BrandNewWorld::recordFirst(int cellIndex) {
    if (!globalVarsInGame) return;
    // Takes the tilemap that place has just stored, so this has to run before a second piece is
    // placed.
    globalVarsInGame->firstTilemap = tilemap;
    globalVarsInGame->firstTilemapyMin = ListMapCoordenates[static_cast<size_t>(cellIndex)].yMin;
}

void BrandNewWorld::generateLabyrinth() {
    const int cells = static_cast<int>(ListMapCoordenates.size());
    auto cell = [&](int i) -> const MapCoordenate& { return ListMapCoordenates[static_cast<size_t>(i)]; };
    // The path begins in the lower or the upper cell of the first column with equal chance.
    int index = engine::Random::global().integer(0, 2) == 1 ? 1 : 0;
    if (index >= cells) return;
    const bool firstPlaced = index == 1 ? AddRandomUpperMap(cell(index).xMin, cell(index).xMax, cell(index).yMin)
                                        : AddRandomLowerMap(cell(index).xMin, cell(index).xMax, cell(index).yMin);
    // A failed placement records no kind, so no move could ever apply: the walk ends there.
    if (!firstPlaced) return;
    recordFirst(index);

    while (index < cells) {
        // The four tests follow one another without else, so one pass can make several moves. From
        // index 0 with Right_Low the walk goes to 2; if Up_Low is drawn there, it goes on to 3
        // with Right_High and then to 5. A Down_High at 5 leads to 4, recorded as Right_Low, and
        // the next pass moves to 6.
        if (labyrinthCurrentMap == kRightLow) {
            // Of 16 cells, 14 and 15 are the last column, so a move right from there ends the
            // walk, and the piece already placed becomes the exit piece.
            if (index >= cells - 2) return;
            index += 2;
            if (!AddRandomLowerMap(cell(index).xMin, cell(index).xMax, cell(index).yMin)) return;
        }
        if (labyrinthCurrentMap == kUpLow) {
            // From 14 the way up to 15 is still open; only the very last cell has nothing above it
            // in the list.
            if (index >= cells - 1) return;
            index += 1;
            if (!AddRandomUpperMap(cell(index).xMin, cell(index).xMax, cell(index).yMin)) return;
        }
        if (labyrinthCurrentMap == kRightHigh) {
            if (index >= cells - 2) return;
            index += 2;
            if (!AddRandomUpperMap(cell(index).xMin, cell(index).xMax, cell(index).yMin)) return;
        }
        if (labyrinthCurrentMap == kDownHigh) {
            // A failed placement here would leave "Down_High" recorded and walk the index off the grid.
            if (index - 1 < 0) return;
            index -= 1;
            if (!AddRandomLowerMap(cell(index).xMin, cell(index).xMax, cell(index).yMin)) return;
        }
    }
}

void BrandNewWorld::generateFlatMap() {
    for (size_t i = 0; i < ListMapCoordenates.size(); ++i) {
        const MapCoordenate& c = ListMapCoordenates[i];
        // A cell without a piece does not end the loop: with five pieces for eight cells, the
        // first five are filled and the other three each log an error.
        const bool placed = AddRandomFlatMap(c.xMin, c.xMax, c.yMin);
        // Only the first cell can give the start, and only if its piece was placed.
        if (i == 0 && placed) recordFirst(0);
    }
}

} // namespace game
