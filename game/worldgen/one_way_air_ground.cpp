/*
 * Moves the second point of the object's shape by a random amount along x, once at start.
 */
#include "game/worldgen/one_way_air_ground.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/shape_view.hpp"

namespace game {

void OneWayAirGround::begin() {
    auto* shape = object().get<engine::ShapeView>();
    if (!shape || shape->pointCount() < 2) {
        engine::log::error("OneWayAirGround on '" + object().path() + "': no shape with two points");
        return;
    }
    // The offset is added to the drawn x and y is kept: an x of 8 ends between 3 and 18.
    engine::Vec2 p = shape->point(1);
    p.x += engine::Random::global().real(kShortest, kLongest);
    shape->setPoint(1, p);
}

} // namespace game
