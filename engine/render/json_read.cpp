/*
 * Turns JSON values into floats, vectors and colours; a value that fails its checks is logged
 * through complain() and the caller's fallback is returned whole.
 */
#include "engine/render/json_read.hpp"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine::jsonread {
namespace {
bool finiteNumber(const nlohmann::json& v) {
    // The type is tested first because get<double>() throws on a non-number; NaN and infinity are
    // refused too.
    return v.is_number() && std::isfinite(v.get<double>());
}
void complain(std::string_view what, std::string_view expected) {
    log::error(std::string(what) + ": expected " + std::string(expected) + "; default kept");
}
} // namespace

float number(const nlohmann::json& value, float fallback, std::string_view what) {
    if (!finiteNumber(value)) {
        complain(what, "a number");
        return fallback;
    }
    return value.get<float>();
}

Vec2 vec2(const nlohmann::json& value, Vec2 fallback, std::string_view what) {
    // The size test comes before the indexing, so a short array never has value[1] read.
    if (!value.is_array() || value.size() != 2 || !finiteNumber(value[0]) || !finiteNumber(value[1])) {
        complain(what, "[x, y]");
        return fallback;
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Color color(const nlohmann::json& value, Color fallback, std::string_view what) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        complain(what, "[r, g, b] or [r, g, b, a]");
        return fallback;
    }
    // One bad component rejects the whole colour: [1, "x", 0] gives the fallback, not a mix.
    for (const auto& c : value)
        if (!finiteNumber(c)) {
            complain(what, "numbers in the colour");
            return fallback;
        }
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() == 4 ? value[3].get<float>() : 1.0f};
}

} // namespace engine::jsonread
