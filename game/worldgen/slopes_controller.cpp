/*
 * Exposes the slope settings to scene data and fills in references and values from neighbouring
 * components. LoadScripts finds the neighbours, and InitVars copies from the ground controller;
 * InitVars can run first because it looks up the controller itself.
 */
#include "game/worldgen/slopes_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/worldgen/box_stairs.hpp"
#include "game/worldgen/floating_things.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/populate_enemies.hpp"

namespace game {

void SlopesController::describe(engine::TypeBuilder<SlopesController>& t) {
    t.field("slopeHeight", &SlopesController::slopeHeight)
        .field("slopeWidth", &SlopesController::slopeWidth)
        .field("slopeSections", &SlopesController::slopeSections)
        .field("tileMapSlopes", &SlopesController::tileMapSlopes)
        .field("tileMapGrnd", &SlopesController::tileMapGrnd)
        .field("slopeTiles", &SlopesController::slopeTiles)
        .field("groundTiles", &SlopesController::groundTiles);
    t.method("LoadScripts", &SlopesController::LoadScripts).method("InitVars", &SlopesController::InitVars);
}

// References that are already set are kept, so calling this again only retries the ones still
// missing.
void SlopesController::LoadScripts() {
    if (!boxStairs) boxStairs = world().findFirst<BoxStairs>();
    if (!fT) fT = world().findFirst<FloatingThings>();
    if (!gC) gC = world().findFirst<GroundController>();
    if (!pEnemies) pEnemies = world().findFirst<PopulateEnemies>();
}

void SlopesController::InitVars() {
    if (!gC) gC = world().findFirst<GroundController>();
    if (!gC) {
        engine::log::error("SlopesController: no GroundController in the scene");
        return;
    }
    // The lists are copied by value, so later changes in the ground controller show up here only
    // after another InitVars. The slope width read from scene data is overwritten too.
    listOfVectorsList = gC->listOfVectorsList;
    slopeWidth = gC->slopeWidth;
}

} // namespace game
