#pragma once
// The torch in the hero's hand: burns while the game-wide torch flag is set, goes out in a puff of smoke
// when water has wet it, and never burns beside the lamp. The inventory lights it through TurnOn.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Light;
class Material;
class SpriteView;
class StateAnimator;
} // namespace engine

namespace game {

class CandleLightScript;
class SoundManager;

class TorchController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TorchController>& t);

    bool isOn = false;
    std::shared_ptr<engine::Material> isOnMat;
    std::shared_ptr<engine::Material> isOffMat;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<CandleLightScript> candleLightScript;
    engine::Ref<engine::Object> redLight;
    engine::Ref<engine::Light> redLight2D;
    engine::TemplateRef torchSmoke;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::SpriteView> sr;

    void wake() override;
    void frame() override;

    void TurnOn();
    void TurnOff();
    // Finds what scene data left unset: own animator and sprite, the sound manager, the flame, the red glow.
    void Init();
};

} // namespace game
