#pragma once
// Small readers for render and camera assets: numbers, vectors and colours from JSON arrays, with a
// logged error and the caller's default on anything malformed.
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec.hpp"

namespace engine::jsonread {

// `what` names the asset and member for the message.
float number(const nlohmann::json& value, float fallback, std::string_view what);
Vec2 vec2(const nlohmann::json& value, Vec2 fallback, std::string_view what);
// [r, g, b] or [r, g, b, a]; components above 1 are kept (HDR).
Color color(const nlohmann::json& value, Color fallback, std::string_view what);

} // namespace engine::jsonread
