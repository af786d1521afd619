#pragma once
// The glow of a holy pickup that belongs to a larger object: a touch of the hero sets off its
// animation, and when that ends the whole parent object goes.
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"

namespace game {

class SoundManager;

class HolyPickUp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HolyPickUp>& t);

    engine::Ref<SoundManager> soundManager;
    std::string whatSoundToPlay;
    engine::Ref<engine::StateAnimator> animator;
    bool activated = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    // Animation event, and the end the exit hook gives every activated one.
    void EndEffect();
};

} // namespace game
