#pragma once
// The lamp: once the hero owns it, it is lit, swings from him on its hinge and trails its glow; it goes
// out only when the game state takes it away. Unlit it hangs frozen and hidden.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace game {

class CandleLightScript;
class SoundManager;

class LampController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LampController>& t);

    bool isOn = false;
    engine::Ref<engine::Object> candleLight;
    engine::Ref<CandleLightScript> candleLightScript;
    engine::Ref<engine::Object> redLight;
    engine::Ref<SoundManager> soundManager;

    void wake() override;
    void frame() override;

    void TurnOn();
    void TurnOff();

private:
    // Where the lamp hangs from the hero when it is lit; unlit it is held nowhere.
    engine::Vec3 restPosition_{};
    void hang(bool on);
};

} // namespace game
