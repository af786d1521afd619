#pragma once
// The press sound of interface buttons, through the sound manager; it stays silent for a moment after a
// selection move so that moving onto a button and pressing it do not both sound.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SoundManager;

class OnClickPressedSound : public engine::Component {
public:
    engine::Ref<SoundManager> soundManager;

    static void describe(engine::TypeBuilder<OnClickPressedSound>& t);

    // Bound to a button's click event.
    void SoundMenuPressed();

    void begin() override;
    void frame() override;
};

} // namespace game
