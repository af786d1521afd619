#pragma once
// Rides on a lever: every pull sets the scene's giant rocks free to roll.
#include <vector>

#include "engine/core/component.hpp"
#include "game/level/hazards/giant_rock.hpp"

namespace game {

class leverRegretMap02 : public engine::Component {
public:
    static void describe(engine::TypeBuilder<leverRegretMap02>& t);

    std::vector<engine::Ref<GiantRock>> giantRocks;

    void ChangePos();
};

} // namespace game
