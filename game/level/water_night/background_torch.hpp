#pragma once
// A torch of the scenery: burns or stays out as its flag says (scene data or its animation), with its
// flame flickering and its crackle. It lights the scenery only; the hero is lit by his own torch or a zone.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Material;
class StateAnimator;
} // namespace engine

namespace game {

class CandleLightScript;
class SoundManager;

class BackgroundTorch : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BackgroundTorch>& t);

    bool isOn = false;
    std::shared_ptr<engine::Material> isOnMat;
    std::shared_ptr<engine::Material> isOffMat;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<CandleLightScript> candleLightScript;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::Object> redLight;
    bool lastState = false;

    void begin() override;
    void frame() override;

    void Init();
    void TurnOn();
    void TurnOff();

private:
    void showMaterial(const std::shared_ptr<engine::Material>& material);
};

} // namespace game
