#pragma once
// Reading the small value shapes data files use: vectors as [x, y(, z)] or {"x":…}, colours as
// [r, g, b(, a)], {"r":…} or "#RRGGBB(AA)". None when the value has another shape.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec.hpp"
#include "engine/data/json_tree.hpp"

namespace engine {

class JsonValues {
public:
    // A finite number that fits a float.
    static std::optional<float> number(const nlohmann::json& v);
    static std::optional<Vec2> vec2(const nlohmann::json& v);
    // Two numbers give z = 0.
    static std::optional<Vec3> vec3(const nlohmann::json& v);
    static std::optional<Color> color(const nlohmann::json& v);

    // The same shapes in a scene file being read.
    static std::optional<float> number(JsonTree::Value v);
    static std::optional<Vec2> vec2(JsonTree::Value v);
    static std::optional<Vec3> vec3(JsonTree::Value v);
};

} // namespace engine
