/*
 * Turns loosely shaped JSON values into floats, vectors and colours, and answers nullopt for
 * another shape instead of throwing. The vector readers are templates over the document kind:
 * small overloads of isArray, isObject and member hide the differences between nlohmann::json and
 * JsonTree, so both accept the same shapes. Numbers from either kind pass through toFloat, which
 * keeps infinities and values too large for a float out of the results.
 */
#include "engine/data/json_values.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// The range is tested on the double, because converting a double beyond float's range is undefined
// behaviour: 1e39 gives nullopt here.
std::optional<float> toFloat(double d) {
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// The two document kinds, seen the same way by the readers below.
bool isArray(const nlohmann::json& v) {
    return v.is_array();
}
bool isArray(JsonTree::Value v) {
    return v.isArray();
}
bool isObject(const nlohmann::json& v) {
    return v.is_object();
}
bool isObject(JsonTree::Value v) {
    return v.isObject();
}
// The number of a member; false when it is missing (`missing` set) or no number.
bool member(const nlohmann::json& v, const char* name, float& out, bool& missing) {
    auto it = v.find(name);
    missing = it == v.end();
    if (missing) return false;
    auto n = JsonValues::number(*it);
    if (n) out = *n;
    return n.has_value();
}
bool member(JsonTree::Value v, const char* name, float& out, bool& missing) {
    JsonTree::Value m = v.find(name);
    missing = !m;
    if (missing) return false;
    auto n = JsonValues::number(m);
    if (n) out = *n;
    return n.has_value();
}

// Numbers of an array, or of the named members of an object (the optional ones may be missing).
template <class V> bool components(const V& v, const char* const* names, size_t required, size_t total, float* out) {
    if (isArray(v)) {
        // Slots past the end of a short array keep what the caller put in out, so [1, 2] read as a
        // Vec3 leaves z at its initial 0.
        if (v.size() < required || v.size() > total) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            auto n = JsonValues::number(v[i]);
            if (!n) return false;
            out[i] = *n;
        }
        return true;
    }
    if (isObject(v)) {
        size_t found = 0;
        for (size_t i = 0; i < total; ++i) {
            bool missing = false;
            if (!member(v, names[i], out[i], missing)) {
                // Only absence is forgiven, and only for optional names: {"x": 1, "y": 2, "z":
                // "a"} is refused although z may be left out.
                if (missing && i >= required) continue;
                return false;
            }
            ++found;
        }
        // Keys are unique in both document kinds, so the counts match only when each member was
        // asked for: {"x": 1, "y": 2, "w": 3} as a Vec2 finds 2 of 3.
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

const char* const xy[] = {"x", "y"};
const char* const xyz[] = {"x", "y", "z"};

template <class V> std::optional<Vec2> readVec2(const V& v) {
    float c[2] = {0, 0};
    if (!components(v, xy, 2, 2, c)) return std::nullopt;
    return Vec2{c[0], c[1]};
}

template <class V> std::optional<Vec3> readVec3(const V& v) {
    float c[3] = {0, 0, 0};
    if (!components(v, xyz, 2, 3, c)) return std::nullopt;
    return Vec3{c[0], c[1], c[2]};
}
} // namespace

std::optional<float> JsonValues::number(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    return toFloat(v.get<double>());
}

std::optional<float> JsonValues::number(JsonTree::Value v) {
    if (!v.isNumber()) return std::nullopt;
    return toFloat(v.number());
}

std::optional<Vec2> JsonValues::vec2(const nlohmann::json& v) {
    return readVec2(v);
}
std::optional<Vec2> JsonValues::vec2(JsonTree::Value v) {
    return readVec2(v);
}

std::optional<Vec3> JsonValues::vec3(const nlohmann::json& v) {
    return readVec3(v);
}
std::optional<Vec3> JsonValues::vec3(JsonTree::Value v) {
    return readVec3(v);
}

std::optional<Color> JsonValues::color(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
        float c[4] = {1, 1, 1, 1};
        // i steps over digit pairs and i / 2 is the channel. "#FF8000" runs i = 0, 2, 4 and gives
        // 1, 128/255 and 0; alpha keeps its initial 1 unless a fourth pair follows.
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
