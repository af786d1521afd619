#pragma once
// A hidden platform: it fades into view once the hero has stood on it; the first touch counts as a
// secret of the map.
#include "engine/core/component.hpp"
#include "engine/render/sprite_view.hpp"

namespace game {

class SoundManager;

class PlatformHidden : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformHidden>& t);

    engine::Ref<SoundManager> soundManager;
    float alphaValue = 1;
    engine::Ref<engine::SpriteView> spriteRPlatform;
    // Alpha per second.
    float revealRate = 1;
    bool discovered = false;
    bool revealPlatform = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& col) override;
};

} // namespace game
