#pragma once
// A platform that fades in and out for ever: solid from alpha 0.9 on while fading in, passable from
// alpha 0.6 down while fading out.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class SpriteView;
}

namespace game {

class PlatformGhost : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformGhost>& t);

    static constexpr float kPassableAlpha = 0.6f;
    static constexpr float kSolidAlpha = 0.9f;
    static constexpr int kPassableLayer = 0;
    static constexpr int kSolidLayer = 6;

    float fadeDuration = 2;
    float timeBetweenFades = 1;
    float startDelay = 0;
    float visibleDuration = 2;
    engine::Ref<engine::SpriteView> spriteRenderer;
    engine::Ref<engine::Collider> Collider;

    void onEnable() override;

private:
    engine::Routine Cycle();
    engine::Routine Fade(float from, float to);
    void setSolid(bool solid);
};

} // namespace game
