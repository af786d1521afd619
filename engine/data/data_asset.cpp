/*
 * Reads members of one JSON object by name: the getters find the member through member() and
 * report a wrong type through mismatch(), which names the asset's path. JSON null counts as
 * missing for objects, object lists, curves and gradients, but as a wrong type for the other typed
 * getters. A malformed curve or gradient is not replaced by the fallback; its exception reaches
 * the caller.
 */
#include "engine/data/data_asset.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/data/json_values.hpp"

namespace engine {

DataAsset::DataAsset(nlohmann::json object, std::string path) : json_(std::move(object)), path_(std::move(path)) {
    // Checks json_ and not the parameter, which has already been moved from.
    if (!json_.is_object()) throw std::runtime_error("a data asset is a JSON object");
}

std::shared_ptr<DataAsset> DataAsset::fromText(const std::string& text, const std::string& path) {
    return std::make_shared<DataAsset>(nlohmann::json::parse(text), path);
}

std::vector<std::string> DataAsset::keys() const {
    std::vector<std::string> out;
    out.reserve(json_.size());
    for (const auto& [key, value] : json_.items())
        out.push_back(key);
    return out;
}

std::optional<DataAsset> DataAsset::getObject(std::string_view key) const {
    const auto* m = member(key);
    if (!m || m->is_null()) return std::nullopt;
    // The comma operator logs the warning first and then returns the value on its right; the other
    // getters use the same form.
    if (!m->is_object()) return mismatch(key, "an object"), std::nullopt;
    // The result holds a copy of the member, so setting values on it does not change this asset.
    return DataAsset(*m, path_);
}

// Skipped entries leave no gap: [{}, 3, {}] gives two assets, so positions in the result can
// differ from those in the file.
std::vector<DataAsset> DataAsset::getObjects(std::string_view key) const {
    std::vector<DataAsset> out;
    const auto* m = member(key);
    if (!m || m->is_null()) return out;
    if (!m->is_array()) return mismatch(key, "a list"), out;
    out.reserve(m->size());
    for (const auto& item : *m) {
        if (item.is_object())
            out.emplace_back(item, path_);
        else
            mismatch(key, "a list of objects");
    }
    return out;
}

Curve DataAsset::getCurve(std::string_view key, Curve fallback) const {
    const auto* m = member(key);
    return m && !m->is_null() ? Curve::fromJson(*m) : fallback;
}

Gradient DataAsset::getGradient(std::string_view key, Gradient fallback) const {
    const auto* m = member(key);
    return m && !m->is_null() ? Gradient::fromJson(*m) : fallback;
}

// Null means the member is absent; a member holding JSON null still gives a valid pointer, which
// is why has() is true for it. The pointer leads into json_, so it must not be kept across changes
// to the object.
const nlohmann::json* DataAsset::member(std::string_view key) const {
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

void DataAsset::mismatch(std::string_view key, const char* expected) const {
    log::warning("Data asset '" + path_ + "': \"" + std::string(key) + "\" is not " + expected);
}

bool DataAsset::has(std::string_view key) const {
    return member(key) != nullptr;
}

bool DataAsset::getBool(std::string_view key, bool fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    if (!m->is_boolean()) return mismatch(key, "a bool"), fallback;
    return m->get<bool>();
}

int DataAsset::getInt(std::string_view key, int fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    // A number written with a fraction part, even 3.0, is not an integer here and gives the
    // fallback.
    if (!m->is_number_integer()) return mismatch(key, "an integer"), fallback;
    // Read in 64 bits so the range can be checked before narrowing: 3000000000 gives a warning and
    // the fallback, not a wrapped negative value.
    auto v = m->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return mismatch(key, "an int"), fallback;
    return static_cast<int>(v);
}

float DataAsset::getFloat(std::string_view key, float fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    auto f = JsonValues::number(*m);
    if (!f) return mismatch(key, "a number"), fallback;
    return *f;
}

std::string DataAsset::getString(std::string_view key, std::string_view fallback) const {
    const auto* m = member(key);
    if (!m) return std::string(fallback);
    if (!m->is_string()) return mismatch(key, "a string"), std::string(fallback);
    return m->get<std::string>();
}

Vec2 DataAsset::getVec2(std::string_view key, Vec2 fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    auto v = JsonValues::vec2(*m);
    if (!v) return mismatch(key, "a 2D vector"), fallback;
    return *v;
}

Vec3 DataAsset::getVec3(std::string_view key, Vec3 fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    auto v = JsonValues::vec3(*m);
    if (!v) return mismatch(key, "a vector"), fallback;
    return *v;
}

Color DataAsset::getColor(std::string_view key, Color fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    auto v = JsonValues::color(*m);
    if (!v) return mismatch(key, "a colour"), fallback;
    return *v;
}

LayerMask DataAsset::getLayerMask(std::string_view key, LayerMask fallback) const {
    const auto* m = member(key);
    if (!m) return fallback;
    // A bare integer is the mask itself, not a layer index: 5 selects layers 0 and 2, while [5]
    // selects layer 5 alone. The cast keeps the low 32 bits, so -1 selects every layer.
    if (m->is_number_integer()) return LayerMask{static_cast<uint32_t>(m->get<int64_t>())};
    // A single name becomes a list of one, so the loop below serves both notations.
    std::vector<nlohmann::json> items;
    if (m->is_string())
        items.push_back(*m);
    else if (m->is_array())
        items.assign(m->begin(), m->end());
    else
        return mismatch(key, "a layer mask"), fallback;
    LayerMask out;
    for (const auto& it : items) {
        // An item that is neither a name nor an integer keeps -1 and is reported as unknown.
        int layer = -1;
        if (it.is_string())
            layer = Layers::index(it.get<std::string>());
        else if (it.is_number_integer())
            layer = it.get<int>();
        // The upper bound also protects the shift below, which is undefined for 32 or more on a
        // 32-bit value.
        if (layer < 0 || layer > 31) {
            log::warning("Data asset '" + path_ + "': \"" + std::string(key) + "\" names an unknown layer " +
                         it.dump());
            continue;
        }
        out.bits |= 1u << layer;
    }
    // A list whose entries were all unknown gives an empty mask, not the fallback.
    return out;
}

std::vector<std::string> DataAsset::getStrings(std::string_view key) const {
    std::vector<std::string> out;
    const auto* m = member(key);
    if (!m) return out;
    if (!m->is_array()) return mismatch(key, "a list of strings"), out;
    for (const auto& v : *m) {
        // One wrong entry discards the whole list, unlike getObjects(), which drops just the bad
        // entry.
        if (!v.is_string()) return mismatch(key, "a list of strings"), std::vector<std::string>{};
        out.push_back(v.get<std::string>());
    }
    return out;
}

} // namespace engine
