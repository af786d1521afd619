/*
 * Picks a random column and height for a platform over a ground stretch and instantiates it there.
 * StartVector keeps the last position drawn, even when no template is set.
 */
#include "game/worldgen/floating_things.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/worldgen/ground_controller.hpp"
#include "game/worldgen/one_way_air_ground.hpp"
#include "game/worldgen/slopes_controller.hpp"

namespace game {

void FloatingThings::describe(engine::TypeBuilder<FloatingThings>& t) {
    t.field("oneWayPlat", &FloatingThings::oneWayPlat);
}

void FloatingThings::begin() {
    oneWayAirGround = world().findFirst<OneWayAirGround>();
}

void FloatingThings::AirGround(engine::Cell startTilePos, int length, float startHeight) {
    gC = world().findFirst<GroundController>();
    if (gC) slopesController = gC->object().get<SlopesController>();
    engine::Random& random = engine::Random::global();
    // The stretch is shifted, not cut: a start of -2 with length 10 draws from 5 to 15.
    const int lowest = startTilePos.x < kFirstColumn + 1 ? kFirstColumn : startTilePos.x;
    const int x = random.integer(lowest, lowest + length);
    // A startHeight of 0 counts as no height given and widens the range to 0.6 to 2; a height of 3
    // gives 3.6 to 4.
    const float y = startHeight != 0 ? random.real(startHeight + 0.6f, startHeight + 1) : random.real(0.6f, 2);
    StartVector = {static_cast<float>(x), y};
    if (oneWayPlat.empty()) {
        engine::log::error("FloatingThings: oneWayPlat is not set; no platform");
        return;
    }
    engine::instantiate(world(), oneWayPlat, engine::Vec3{StartVector.x, StartVector.y, 0});
}

} // namespace game
