#pragma once
// A stand-in for the water surface effect: the flags and sizes the game sets, and its materials.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Material;

class WaterSurface : public Component {
public:
    static void describe(TypeBuilder<WaterSurface>& t);

    bool modulesInitialised = false;
    bool refractionFixedSize = false;
    // Texture edge in pixels when fixed (256 or 512).
    int refractionSize = 256;
    bool reflectionFixedSize = false;
    std::vector<std::shared_ptr<Material>> materials;

    void begin() override { modulesInitialised = true; }
};

} // namespace engine
