#pragma once
// A material: shared by every renderer that names it, holding float and colour values by name (colours
// may exceed 1 for HDR glows). A renderer that needs values of its own takes a copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec.hpp"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Default");

    // The process-wide material of that name, made empty on first request, so every holder sees the
    // same values and they outlive scene loads.
    static std::shared_ptr<Material> shared(std::string_view name);
    // {"floats": {"_IsHit": 0}, "colors": {"_Color": [r, g, b, a]}}; bad entries are logged and skipped.
    static std::shared_ptr<Material> fromJson(std::string name, const nlohmann::json& data);

    const std::string& name() const { return name_; }
    // A separate material with the same values, named "<name> (Instance)".
    std::shared_ptr<Material> copy() const;

    // Whether the material has a float or colour value of that name.
    bool hasValue(std::string_view key) const;
    // A missing value reads as the fallback; setting one adds it.
    float getFloat(std::string_view key, float fallback = 0) const;
    void setFloat(std::string_view key, float value);
    Color getColor(std::string_view key, Color fallback = Color::white()) const;
    void setColor(std::string_view key, Color value);

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

} // namespace engine
