#pragma once
// The short effect left where a pickup was taken: its animation plays the sound and removes it.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class SoundManager;

class pickupeffect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<pickupeffect>& t);

    engine::Ref<SoundManager> soundManager;
    std::string whatIsPickedUp;

    // Animation events.
    void startSound();
    void EndEffect();
};

} // namespace game
