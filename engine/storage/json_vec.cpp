/*
 * Writes vectors as compact JSON text by hand and reads the two-component form back through
 * nlohmann::json. Both writers send their numbers through appendNumber, which keeps the output
 * valid JSON. The reader is strict and throws FormatError with a short excerpt of the text,
 * leaving any fallback to the caller.
 */
#include "engine/storage/json_vec.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Enough of the input to recognise it in a log line.
std::string excerpt(std::string_view text) {
    constexpr std::size_t limit = 64;
    return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

void appendNumber(std::string& out, float v) {
    if (!std::isfinite(v)) {
        log::error("JSON vector: a non-finite component is written as 0");
        v = 0.0f;
    }
    // to_chars ignores the locale, so the decimal separator is always a point. It writes no
    // terminator; res.ptr marks the end, and 32 characters are ample for a shortest-form float.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

float component(const nlohmann::json& root, const char* name, std::string_view text) {
    auto it = root.find(name);
    if (it == root.end() || !it->is_number()) {
        throw FormatError(std::string("JSON vector has no numeric \"") + name + "\": '" + excerpt(text) + "'");
    }
    // A number such as 1e39 fits a double but not a float, so the check has to follow the
    // narrowing.
    auto v = static_cast<float>(it->get<double>());
    if (!std::isfinite(v)) {
        throw FormatError(std::string("JSON vector \"") + name + "\" is out of range: '" + excerpt(text) + "'");
    }
    return v;
}

} // namespace

std::string vec2ToJson(Vec2 v) {
    std::string out = "{\"x\":";
    appendNumber(out, v.x);
    out += ",\"y\":";
    appendNumber(out, v.y);
    out += '}';
    return out;
}

std::string vec3ToJson(Vec3 v) {
    std::string out = "{\"x\":";
    appendNumber(out, v.x);
    out += ",\"y\":";
    appendNumber(out, v.y);
    out += ",\"z\":";
    appendNumber(out, v.z);
    out += '}';
    return out;
}

Vec2 vec2FromJson(std::string_view text) {
    if (text.empty()) throw FormatError("JSON vector is empty");
    // The final false turns off parse exceptions; bad input comes back as a discarded value,
    // tested next.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw FormatError("JSON vector is not valid JSON: '" + excerpt(text) + "'");
    if (!root.is_object()) throw FormatError("JSON vector is not an object: '" + excerpt(text) + "'");
    return {component(root, "x", text), component(root, "y", text)};
}

} // namespace engine
