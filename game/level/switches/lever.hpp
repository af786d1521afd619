#pragma once
// A lever the hero strikes or shoots: each pull flips it and switches the targets of its id and kind,
// or starts a cut-scene, drops the heavy object on the boss, or toggles a shuriken thrower.
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class LeversNTrapsController;
class StateDrivenCameraController;

class Lever : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Lever>& t);

    engine::Ref<engine::StateAnimator> animator;
    int LeverID = 0;
    bool leverIsOff = true;
    engine::Ref<engine::SoundSource> audioSource;
    bool hatch = false;
    bool trap = false;
    bool arrowThrower = false;
    bool sawH = false;
    bool sawL = false;
    bool door = false;
    bool automaticDoor = false;
    bool hurtBoss = false;
    bool shurikenThrower = false;
    engine::Ref<engine::Object> hurtBossObject;
    engine::Ref<LeversNTrapsController> leversNTrapsController;
    engine::Ref<StateDrivenCameraController> stateDrivenCameraController;
    engine::Ref<engine::StateCamera> stateDrivenCamera;
    engine::Ref<engine::Object> shurikenThrowerGO;
    float blendTime = 0;
    std::string targetCutScene;

    void wake() override;
    void begin() override;

    // One pull.
    void ChangePos();
    void Activate();
    void shurikenThrowerSpecial();
};

} // namespace game
