#pragma once
// Fades debris and remains towards a final alpha over its fade time, then, when asked to, removes them.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class SpriteView;
} // namespace engine

namespace game {

class EraseRemains : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EraseRemains>& t);

    float fadeDelay = 10;
    float alphaValue = 0;
    bool destroyGameObject = false;
    engine::Ref<engine::SpriteView> spriteRenderer;

    void begin() override;

private:
    engine::Routine Fade();
};

} // namespace game
