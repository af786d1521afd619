#pragma once
// A lever that only the hero's thrown hammer switches: each switch fades its bridge platforms in (and
// makes them solid) or out again, at most once every half second.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider;
class Object;
class SoundSource;
class SpriteView;
class StateAnimator;
} // namespace engine

namespace game {

class SpecialLeverBridge : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpecialLeverBridge>& t);

    engine::Ref<engine::StateAnimator> animator;
    std::vector<engine::Ref<engine::Object>> platforms;
    bool leverIsOff = true;
    engine::Ref<engine::SoundSource> audioSource;
    float cooldown = 0.5f;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

    void ChangePos();
    void Activate();
    void Deactivate();
    engine::Routine FadeInAndEnableCollider(engine::Ref<engine::SpriteView> spriteRenderer,
                                            engine::Ref<engine::Collider> collider);
    engine::Routine FadeOutAndDisableCollider(engine::Ref<engine::SpriteView> spriteRenderer,
                                              engine::Ref<engine::Collider> collider);
};

} // namespace game
