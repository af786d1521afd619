#pragma once
// A sprite mask: the sprite whose shape hides or reveals what sorts inside it. It draws nothing itself.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {

class Sprite;

class MaskView : public Component {
public:
    std::shared_ptr<Sprite> sprite;
};

} // namespace engine
