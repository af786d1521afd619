#pragma once
// A force field that particle systems feel: a directional push, a pull towards its centre and a swirl,
// within a radius. Stored as state.
#include "engine/core/component.hpp"

namespace engine {

class ForceField : public Component {
public:
    static void describe(TypeBuilder<ForceField>& t);

    float startRange = 0;
    float endRange = 1;
    Vec3 directionalForce{};
    float gravityStrength = 0;
    float rotationSpeed = 0;
};

} // namespace engine
