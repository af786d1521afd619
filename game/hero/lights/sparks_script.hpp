#pragma once
// The sparks of the hero's torch or lamp: a few while he stands, more while he runs, a shower while the
// torch is swung.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Particles;
}

namespace game {

class PlayersController;

class SparksScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SparksScript>& t);

    // Particles per second.
    static constexpr float kIdleRate = 10;
    static constexpr float kRunningRate = 50;
    static constexpr float kSwingRate = 150;
    // Above this squared speed the hero counts as running.
    static constexpr float kRunningSpeedSq = 10;

    bool calculateEmisisonsWithoutPlayer = false;
    engine::Ref<engine::Particles> particleSystem;
    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;

    void wake() override;
    void frame() override;

    void TurnOnSparks();
    void TurnOffSparks();
    float CalculateEmissionRate();

private:
    // Switched off, the emitter emits nothing until switched on again, whatever the hero does.
    bool sparking_ = true;
    float speedSq();
};

} // namespace game
