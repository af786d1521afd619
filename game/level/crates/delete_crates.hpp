#pragma once
// Fades a ruin piece or a refilled puzzle box out and removes it: it stays whole for its delay, waits
// that long again, then loses its alpha over the fade.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class SpriteView;
} // namespace engine

namespace game {

class DeleteCrates : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DeleteCrates>& t);

    float delay = 3;
    float fadeDuration = 2;
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Color originalColor;
    float timer = 0;
    bool isFading = false;

    void begin() override;
    void frame() override;
};

} // namespace game
