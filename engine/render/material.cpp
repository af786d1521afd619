/*
 * Builds materials by name, from JSON or by copying, and reads and writes their float and colour
 * values. shared() hands out one object per name from a library it keeps, while fromJson() and
 * copy() return new objects that never enter that library. Floats and colours sit in separate
 * maps, so one key may have a value in both.
 */
#include "engine/render/material.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/render/json_read.hpp"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Material> Material::shared(std::string_view name) {
    // The map holds a shared_ptr to each material, so an entry stays alive when its last outside
    // holder lets go. std::less<> lets find() take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> library;
    auto it = library.find(name);
    if (it != library.end()) return it->second;
    auto m = std::make_shared<Material>(std::string(name));
    library.emplace(std::string(name), m);
    return m;
}

std::shared_ptr<Material> Material::fromJson(std::string name, const nlohmann::json& data) {
    auto m = std::make_shared<Material>(name);
    if (!data.is_object()) {
        log::error("Material '" + name + "': expected an object; an empty material is used");
        return m;
    }
    if (auto it = data.find("floats"); it != data.end()) {
        if (!it->is_object())
            log::error("Material '" + name + "' floats: expected an object");
        else
            for (const auto& [key, value] : it->items())
                if (value.is_number())
                    m->setFloat(key, jsonread::number(value, 0, "Material '" + name + "' " + key));
                else
                    log::error("Material '" + name + "' " + key + ": expected a number; skipped");
    }
    if (auto it = data.find("colors"); it != data.end()) {
        if (!it->is_object())
            log::error("Material '" + name + "' colors: expected an object");
        else
            for (const auto& [key, value] : it->items()) {
                // Four components of -1 serve as the mark of a failed read. jsonread::color() has
                // logged the error by then, so getting the mark back just means the key is not set
                // and getColor() goes on giving its caller's fallback.
                Color fallback{-1, -1, -1, -1};
                Color c = jsonread::color(value, fallback, "Material '" + name + "' " + key);
                if (!(c == fallback)) m->setColor(key, c);
            }
    }
    return m;
}

std::shared_ptr<Material> Material::copy() const {
    // The copy constructor duplicates both maps, so a later setColor() on the copy leaves the
    // source as it was.
    auto m = std::make_shared<Material>(*this);
    m->name_ = name_ + " (Instance)";
    return m;
}

bool Material::hasValue(std::string_view key) const {
    return floats_.contains(key) || colors_.contains(key);
}

float Material::getFloat(std::string_view key, float fallback) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

void Material::setFloat(std::string_view key, float value) {
    auto it = floats_.find(key);
    if (it == floats_.end())
        floats_.emplace(std::string(key), value);
    else
        it->second = value;
}

Color Material::getColor(std::string_view key, Color fallback) const {
    auto it = colors_.find(key);
    return it == colors_.end() ? fallback : it->second;
}

void Material::setColor(std::string_view key, Color value) {
    auto it = colors_.find(key);
    if (it == colors_.end())
        colors_.emplace(std::string(key), value);
    else
        it->second = value;
}

} // namespace engine
