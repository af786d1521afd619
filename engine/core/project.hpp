#pragma once
// The project table: layer names and their collision matrix, tags, sorting layers, the scene build list,
// physics settings, quality level names and the screen size. Defaults hold the game's own table; the data
// layer replaces them from the project file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

struct Project {
    std::array<std::string, 32> layers;
    // collides[a] bit b: layers a and b collide.
    std::array<uint32_t, 32> collides;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;
    std::vector<std::string> scenes;
    std::vector<std::string> qualityLevels;
    float gravityY = -9.81f;
    double fixedStep = 0.02;
    float restingSnap = 1e-3f;
    int screenWidth = 1920;
    int screenHeight = 1080;

    Project();
    static Project& current();

    bool hasTag(std::string_view tag) const;
    bool collide(int a, int b) const {
        return a >= 0 && b >= 0 && a < 32 && b < 32 && ((collides[static_cast<size_t>(a)] >> b) & 1u);
    }
    void setCollide(int a, int b, bool on);
    int sortingLayerIndex(std::string_view name) const;
};

// Layer names and masks.
namespace Layers {
int index(std::string_view name); // -1 when unknown
std::string name(int index);
LayerMask mask(std::initializer_list<std::string_view> names);
inline LayerMask all() {
    return {0xFFFFFFFFu};
}
LayerMask defaultQueryMask(); // all but "Ignore Raycast"
} // namespace Layers

} // namespace engine
