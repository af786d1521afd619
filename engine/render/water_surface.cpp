/*
 * Describes the fixed-size flags and the refraction size as fields; modulesInitialised and
 * materials are not described.
 */
#include "engine/render/water_surface.hpp"

namespace engine {

void WaterSurface::describe(TypeBuilder<WaterSurface>& t) {
    t.field("refractionFixedSize", &WaterSurface::refractionFixedSize);
    t.field("refractionSize", &WaterSurface::refractionSize);
    t.field("reflectionFixedSize", &WaterSurface::reflectionFixedSize);
}

} // namespace engine
