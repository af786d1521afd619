/*
 * Describes a light's fields to the type builder and supplies the names of its kinds.
 */
#include "engine/render/light.hpp"

namespace engine {

std::vector<std::string> enumNames(LightKind) {
    // Keep the order of the LightKind enumerators: index 1 is "Point", as LightKind::Point is 1.
    return {"Global", "Point", "Spot", "Freeform"};
}

void Light::describe(TypeBuilder<Light>& t) {
    t.field("kind", &Light::kind);
    t.field("intensity", &Light::intensity);
    t.field("color", &Light::color);
    t.field("innerRadius", &Light::innerRadius);
    t.field("outerRadius", &Light::outerRadius);
    t.field("innerSpotAngle", &Light::innerSpotAngle);
    t.field("outerSpotAngle", &Light::outerSpotAngle);
    t.field("shadowStrength", &Light::shadowStrength);
}

} // namespace engine
