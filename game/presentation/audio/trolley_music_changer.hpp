#pragma once
// The music of a trolley map: a calm loop on foot, started once per life after a short fade-out; on the
// trolley a ride loop at the first frame, then the full track once the ride loop has ended. Getting off
// does not bring the calm loop back until the next death.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/presentation/audio/sound.hpp"

namespace game {

class PlayersController;
class SoundManager;

class TrolleyMusicChanger : public engine::Component {
public:
    // Game seconds of the fade-out before the calm loop starts.
    static constexpr float kLoopFadeOut = 0.2f;
    static constexpr float kRideFadeIn = 0.1f;
    static constexpr float kRideFadeInStart = 0.2f;

    Sound loopMusic01;
    Sound loopMusic02;
    bool firstTime = true;
    bool alreadyPlayingLoop01 = false;
    bool alreadyPlayingALL = false;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<PlayersController> playersController;

    void begin() override;
    void frame() override;

    void ResetBools();
    void DelayFirstLoop();

protected:
    template <class T> static void describeMusic(engine::TypeBuilder<T>& t) {
        using C = TrolleyMusicChanger;
        t.template field<Sound>("loopMusic01", static_cast<Sound T::*>(&C::loopMusic01))
            .template field<Sound>("loopMusic02", static_cast<Sound T::*>(&C::loopMusic02))
            .template field<bool>("firstTime", static_cast<bool T::*>(&C::firstTime));
        t.method("ResetBools", static_cast<void (T::*)()>(&C::ResetBools))
            .method("DelayFirstLoop", static_cast<void (T::*)()>(&C::DelayFirstLoop));
    }
    // The full track that follows the ride loop.
    virtual const Sound& allMusic() const = 0;
    // Whether the changer acts this frame.
    virtual bool armed() const { return true; }
};

} // namespace game
