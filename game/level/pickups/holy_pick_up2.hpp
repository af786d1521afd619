#pragma once
// A holy pickup standing on its own: a touch of the hero sets off its animation, and when that ends it
// removes itself.
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"

namespace game {

class SoundManager;

class HolyPickUp2 : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HolyPickUp2>& t);

    engine::Ref<SoundManager> soundManager;
    std::string whatSoundToPlay;
    engine::Ref<engine::StateAnimator> animator;
    bool activated = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void EndEffect();
};

} // namespace game
