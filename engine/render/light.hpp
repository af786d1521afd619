#pragma once
// A 2D light as state: its kind, brightness, colour, reach and spot angles, and shadow strength.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

enum class LightKind { Global, Point, Spot, Freeform };
std::vector<std::string> enumNames(LightKind);

class Light : public Component {
public:
    static void describe(TypeBuilder<Light>& t);

    LightKind kind = LightKind::Point;
    float intensity = 1;
    Color color = Color::white();
    float innerRadius = 0;
    float outerRadius = 1;
    // Degrees.
    float innerSpotAngle = 360;
    float outerSpotAngle = 360;
    float shadowStrength = 0;
};

} // namespace engine
