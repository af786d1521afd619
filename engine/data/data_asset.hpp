#pragma once
// A settings asset: one JSON object read through typed getters. A missing member, or one of another
// type, gives the default (the second with a warning). Shared like every asset, so values set at run time
// reach every holder.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/gradient.hpp"

namespace engine {

class DataAsset {
public:
    DataAsset() : json_(nlohmann::json::object()) {}
    // Throws std::runtime_error when the value is not an object.
    explicit DataAsset(nlohmann::json object, std::string path = {});

    const std::string& path() const { return path_; }
    bool has(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    Vec2 getVec2(std::string_view key, Vec2 fallback = {}) const;
    Vec3 getVec3(std::string_view key, Vec3 fallback = {}) const;
    Color getColor(std::string_view key, Color fallback = Color::white()) const;
    // Layer names, indices or an integer of bits; unknown layer names are warned about and skipped.
    LayerMask getLayerMask(std::string_view key, LayerMask fallback = {}) const;
    std::vector<std::string> getStrings(std::string_view key) const;
    // The object's member names, sorted.
    std::vector<std::string> keys() const;
    // A member object read as an asset of its own (warnings name this asset's path); none when missing.
    std::optional<DataAsset> getObject(std::string_view key) const;
    // The objects of a member list; entries that are not objects are warned about and skipped.
    std::vector<DataAsset> getObjects(std::string_view key) const;
    // Curves and gradients in their own notation; a malformed one throws std::runtime_error.
    Curve getCurve(std::string_view key, Curve fallback = {}) const;
    Gradient getGradient(std::string_view key, Gradient fallback = {}) const;

    void setBool(std::string_view key, bool v) { json_[std::string(key)] = v; }
    void setInt(std::string_view key, int v) { json_[std::string(key)] = v; }
    void setFloat(std::string_view key, float v) { json_[std::string(key)] = v; }
    void setString(std::string_view key, std::string v) { json_[std::string(key)] = std::move(v); }

    const nlohmann::json& json() const { return json_; }
    nlohmann::json& json() { return json_; }

    static std::shared_ptr<DataAsset> fromText(const std::string& text, const std::string& path);

private:
    const nlohmann::json* member(std::string_view key) const;
    void mismatch(std::string_view key, const char* expected) const;

    nlohmann::json json_;
    std::string path_;
};

} // namespace engine
