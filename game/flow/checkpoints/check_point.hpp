#pragma once
// A fire bowl of a map: a hit of the hero's weapons lights it and makes it the place a death leads back
// to. Only the last lit bowl burns and flickers; the others go out in smoke.
#include <memory>

#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/sprite_view.hpp"

namespace engine {
class Material;
}

namespace game {

class GlobalVarsInGame;
class SoundManager;

class CheckPoint : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CheckPoint>& t);

    // How often the flame flickers, in seconds.
    static constexpr double kFlickerPeriod = 0.1;

    // Fields in declared order; the scene data sets the bowl's parts and its tuning.
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<GlobalVarsInGame> globalVars;
    bool alreadyActivated = false;
    engine::Ref<engine::Light> light2d;
    engine::Ref<engine::Light> secondLight2d;
    std::shared_ptr<engine::Material> fireMaterial;
    std::shared_ptr<engine::Material> defaultMaterial;
    engine::Ref<engine::Object> sparks;
    engine::Ref<engine::Object> fireBowlActive;
    engine::Ref<engine::Particles> smokeEffect;
    engine::Ref<engine::SpriteView> sPR;
    float minIntensity = 0.8f;
    float maxIntensity = 1.74f;
    engine::Ref<engine::Object> ManualLastCheckPointMap;
    engine::Ref<SoundManager> soundManager;

    void begin() override;
    void frame() override;
    void becameVisible() override;
    void becameInvisible() override;

    void ActivateCheckPoint();
    void CandleLight();
    void Smoking();

    // This bowl is the one a death leads back to.
    bool isLastCheckPoint() const;

private:
    bool smoking() const { return smokeEffect && smokeEffect->isPlaying(); }
    void show(const engine::Ref<engine::Object>& part, bool on);
    void showFirstChild(bool on);
    void showSecondLight(bool on);
    void playOwnSound();
    void stopOwnSound();
};

} // namespace game
