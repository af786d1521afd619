#pragma once
// A sprite asset: a name, its size in world units and the pivot its renderer's position sits on.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/vec.hpp"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    // The pivot is a fraction of the size, (0, 0) bottom left, (0.5, 0.5) the centre.
    explicit Sprite(std::string name, Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f});

    // {"size": [w, h], "pivot": [x, y]}; a bad or missing member is logged and keeps its default.
    static std::shared_ptr<Sprite> fromJson(std::string name, const nlohmann::json& data);

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    Vec2 pivot() const { return pivot_; }
    void setSize(Vec2 size) { size_ = size; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

private:
    std::string name_;
    Vec2 size_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
};

} // namespace engine
