#pragma once
// Background decoration along a procedural ground row.
#include "engine/core/component.hpp"
#include "engine/tilemap/tile_layer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

class CreateGround;

class BackGround : public engine::Component {
public:
    // The decoration's chance: a draw from 0 to 99 at this value or above decorates the cell.
    static constexpr int kDecorationFrom = 61;
    // The depth of the decoration layer's cells.
    static constexpr int kDecorationDepth = 30;

    int heightGround = GlobalVarsInGame::heightGrnd;

    // Maybe puts a random decoration tile of the builder into the cell one row above the ground at x.
    void PopulateBackground(CreateGround& builder, int x);
};

} // namespace game
