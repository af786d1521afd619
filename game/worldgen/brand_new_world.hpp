#pragma once
// The world assembler: lays prepared tilemap pieces over a grid of cells, either as a labyrinth two rows
// high through which one path runs from the left edge to the right edge, or as a flat row of pieces. The
// pieces come from resource folders named after the level; each is used at most once per generation.
// A piece set that cannot make a world is refused, with a logged error, before any piece is placed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/cell_grid.hpp"
#include "engine/tilemap/tile_layer.hpp"

namespace engine {
class Template;
}

namespace game {

class CreateGround;
class GlobalVarsInGame;
class GroundController;
class SlopesController;

// One cell of the level area: its column and row, and its extent in world units.
struct MapCoordenate {
    int posX = 0;
    int posY = 0;
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};

class BrandNewWorld : public engine::Component {
public:
    using Piece = std::shared_ptr<const engine::Template>;
    using Pool = std::vector<Piece>;

    static void describe(engine::TypeBuilder<BrandNewWorld>& t);

    // The folders the pieces come from, under the resource root.
    static constexpr const char* kPiecesRoot = "Prefabs/MapPieces";
    // The level area's size in world units, shared out among the cells.
    static constexpr float kAreaWidth = 280;
    static constexpr float kAreaHeight = 30;

    // Looked up at each run.
    engine::Ref<GroundController> groundController;
    engine::Ref<SlopesController> slopesController;
    engine::Ref<CreateGround> createG;
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<engine::CellGrid> grid;

    int columns = 8;
    int rows = 2;
    bool labyrinth = false;
    std::string level;
    std::vector<MapCoordenate> ListMapCoordenates;
    std::optional<std::string> labyrinthCurrentMap;
    std::string RandomMap;
    engine::Ref<engine::TileLayer> tilemap;

    Pool MPRL, MPUL, MPRLAD; // lower row
    Pool MPRH, MPDH, MPRHAU; // upper row
    Pool flatMapPieces;

    // Scene data: the level generated 0.2 s after the scene starts (after the scene manager has set the
    // level prefix); 0 leaves the generation to a caller.
    int generateOnStart = 0;

    void begin() override;

    // The generator's entry: the pieces, the hero, the exit, then the merge into the target tilemaps.
    void GenerateWorld(int lvlNum);
    // Assembles level number `lvlNum`; false (logged) when no world could be made.
    bool NewCell(int lvlNum);

    // The steps of NewCell.
    bool SetMapValues();
    bool LoadAllLabMapPieces(const std::string& levelName);
    void generateLabyrinth();
    void generateFlatMap();

    // Each places one piece at a cell's lower-left corner (`xMax` has no effect); false when the pool
    // the placement needs is empty.
    bool AddRandomLowerMap(float xMin, float xMax, float yMin);
    bool AddRandomUpperMap(float xMin, float xMax, float yMin);
    bool AddRandomFlatMap(float xMin, float xMax, float yMin);

    // The pieces placed by the last generation, in placement order (what the trace reports).
    const std::vector<engine::Ref<engine::Object>>& placedPieces() const { return placed_; }

private:
    engine::Routine generateAfterStart();
    void lookUp();
    // Loads every piece of a folder into the pool; false (logged) when a file there is broken.
    bool loadPool(const std::string& folder, Pool& pool);
    // Draws one piece uniformly from the pool and removes it; none when the pool is empty.
    Piece takeRandom(Pool& pool, const char* poolName);
    void place(const Piece& piece, float xMin, float yMin);
    void recordFirst(int cellIndex);

    std::vector<engine::Ref<engine::Object>> placed_;
};

} // namespace game
