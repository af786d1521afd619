#pragma once
// Vectors as small JSON objects, as preferences store positions: {"x":…,"y":…} and {"x":…,"y":…,"z":…}.
#include "engine/core/vec.hpp"

#include <string>
#include <string_view>

namespace engine {

// Shortest round-trip numbers; a non-finite component is logged and written as 0, since JSON has none.
std::string vec2ToJson(Vec2 v);
std::string vec3ToJson(Vec3 v);
// Reads "x" and "y" (any "z" or other member is ignored). Throws FormatError for empty or invalid
// JSON, a missing or non-numeric component, or one outside the float range.
Vec2 vec2FromJson(std::string_view text);

} // namespace engine
