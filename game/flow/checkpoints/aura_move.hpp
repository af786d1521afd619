#pragma once
// The particle aura that comes with a placed statue: it follows the hero's body, and in its last seconds
// its particles pulse out before it goes.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/gradient.hpp"
#include "engine/render/particles.hpp"

namespace game {

class PlayerOneScript;
class PlayersController;

class AuraMove : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AuraMove>& t);

    // Fields in declared order, with their defaults.
    engine::Ref<PlayerOneScript> playerOneScript;
    engine::Ref<engine::Object> playerOne;
    float particleSystemDuration = 50;
    float fadeOutDuration = 10;
    float maxAlpha = 1;
    float pingPongFrequency = 1;
    engine::Ref<engine::Particles> particleSystem;
    // The particles' colour over lifetime is on and holds a gradient.
    bool colorOverLifetime = false;
    engine::Gradient originalGradient;
    std::vector<engine::GradientAlphaKey> originalAlphaKeys;
    float fadeTimer = 0;
    bool isFading = false;
    engine::Ref<PlayersController> playersController;

    void begin() override;
    void frame() override;

private:
    void findHero();
    void fadeParticles();
    // Reused by the fade, so that it builds no new key list every frame.
    std::vector<engine::GradientAlphaKey> fadedKeys_;
};

} // namespace game
