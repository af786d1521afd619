/*
 * Builds sprites from JSON, falling back to a 1 x 1 centred sprite wherever the data cannot be
 * used.
 */
#include "engine/render/sprite.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/render/json_read.hpp"

namespace engine {

Sprite::Sprite(std::string name, Vec2 size, Vec2 pivot) : name_(std::move(name)), size_(size), pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::fromJson(std::string name, const nlohmann::json& data) {
    auto sprite = std::make_shared<Sprite>(name);
    // Even data of the wrong kind yields a usable sprite, so this does not return null.
    if (!data.is_object()) {
        log::error("Sprite '" + name + "': expected an object; a 1 x 1 centred sprite is used");
        return sprite;
    }
    if (auto it = data.find("size"); it != data.end()) {
        Vec2 size = jsonread::vec2(*it, sprite->size_, "Sprite '" + name + "' size");
        // Zero is accepted; [-1, 2] is refused as a whole, so the width and height both stay 1.
        if (size.x < 0 || size.y < 0)
            log::error("Sprite '" + name + "' size: negative; default kept");
        else
            sprite->size_ = size;
    }
    if (auto it = data.find("pivot"); it != data.end())
        sprite->pivot_ = jsonread::vec2(*it, sprite->pivot_, "Sprite '" + name + "' pivot");
    return sprite;
}

} // namespace engine
