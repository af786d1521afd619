#pragma once
// A colour gradient: colour keys and alpha keys, each interpolated linearly and clamped to the end keys.
// No colour key is white, no alpha key is opaque. Written inline or as a shared asset, like curves.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"

namespace engine {

struct GradientColorKey {
    float time = 0;
    float r = 1, g = 1, b = 1;
};
struct GradientAlphaKey {
    float time = 0;
    float alpha = 1;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    Color evaluate(float time) const;
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }

    // {"colorKeys": [[t, r, g, b] | {"t":…, "color": [r, g, b]}], "alphaKeys": [[t, a] | {"t":…, "a":…}]};
    // a fifth number in a colour key is ignored (alpha comes from the alpha keys). Throws
    // std::runtime_error naming the bad key.
    static Gradient fromJson(const nlohmann::json& j);
    static std::shared_ptr<Gradient> fromText(const std::string& text, const std::string& path);

private:
    std::vector<GradientColorKey> colors_; // sorted by time
    std::vector<GradientAlphaKey> alphas_; // sorted by time
};

template <> struct FieldTraits<Gradient> { static const FieldType& type(); };

} // namespace engine
