#include "engine/data/json_values.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<float> JsonValues::number(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

namespace {
// Numbers of an array, or of the named members of an object (the optional ones may be missing).
bool components(const nlohmann::json& v, const char* const* names, size_t required, size_t total, float* out) {
    if (v.is_array()) {
        if (v.size() < required || v.size() > total) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            auto n = JsonValues::number(v[i]);
            if (!n) return false;
            out[i] = *n;
        }
        return true;
    }
    if (v.is_object()) {
        size_t found = 0;
        for (size_t i = 0; i < total; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end()) {
                if (i < required) return false;
                continue;
            }
            auto n = JsonValues::number(*it);
            if (!n) return false;
            out[i] = *n;
            ++found;
        }
        return found == v.size(); // no stray members
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Vec2> JsonValues::vec2(const nlohmann::json& v) {
    static const char* const names[] = {"x", "y"};
    float c[2] = {0, 0};
    if (!components(v, names, 2, 2, c)) return std::nullopt;
    return Vec2{c[0], c[1]};
}

std::optional<Vec3> JsonValues::vec3(const nlohmann::json& v) {
    static const char* const names[] = {"x", "y", "z"};
    float c[3] = {0, 0, 0};
    if (!components(v, names, 2, 3, c)) return std::nullopt;
    return Vec3{c[0], c[1], c[2]};
}

std::optional<Color> JsonValues::color(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float c[4] = {0, 0, 0, 1};
    if (!components(v, names, 3, 4, c)) return std::nullopt;
    return Color{c[0], c[1], c[2], c[3]};
}

} // namespace engine
