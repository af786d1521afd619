#pragma once
// The torch worn on the hero's back: follows the game-wide torch flag like the torch in hand, without the
// lighting sounds; putting it out sounds and clears the flag.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Material;
class SpriteView;
class StateAnimator;
} // namespace engine

namespace game {

class CandleLightScript;
class SoundManager;

class TorchBack : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TorchBack>& t);

    bool isOn = false;
    std::shared_ptr<engine::Material> isOnMat;
    std::shared_ptr<engine::Material> isOffMat;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<CandleLightScript> candleLightScript;
    engine::Ref<engine::Object> redLight;
    engine::TemplateRef torchSmoke;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::SpriteView> spriteRenderer;

    void wake() override;
    void frame() override;

    void TurnOn();
    void TurnOff();
};

} // namespace game
