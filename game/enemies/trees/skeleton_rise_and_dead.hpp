#pragma once
// A skeleton's rise-and-collapse cycle. It lies as bones until the hero is detected, then gets up; an
// ordinary hit knocks it down into a heap from which it rises by itself 5 s later. While it is down its
// hurt parts, head, shield and behaviour are off, and it is an "Ignore" heap on "Remains".
#include <memory>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AnimController;
class BoxCollider;
class Light;
class Object;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class DummySekeletonAI;
class EnemiesDamage;
class GoblinsArcher;
class SkeletonMelee;

class SkeletonRiseAndDead : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonRiseAndDead>& t);

    // Seconds a collapsed skeleton lies before it rises again.
    static constexpr float kStandByTime = 5;
    // From the end of the rise animation until the skeleton counts as up.
    static constexpr double kRiseSettle = 0.2;

    bool deadbyStandby = false;
    float coolDown = kStandByTime;
    engine::Ref<engine::Object> playerDetector; // not read
    engine::Ref<engine::Object> hurtP;
    engine::Ref<engine::Object> strumped;
    engine::Ref<engine::Object> hurtWeapon;
    engine::Ref<engine::Object> stayAwayEnemies;
    engine::Ref<engine::Object> waterCheck;
    engine::Ref<GoblinsArcher> goblinsArcher;
    engine::Ref<SkeletonMelee> skeletonMelee;
    engine::Ref<DummySekeletonAI> dummySekeletonAI;
    engine::Ref<engine::BoxCollider> BombDetectorOnStandBy;
    engine::Ref<EnemiesDamage> enemiesDamage; // its death ends the cycle
    engine::Ref<engine::Object> head;
    engine::Ref<engine::Object> shieldPusher;
    bool playerDetected = false;
    bool isRised = false;
    // Not fully up: from the start, during every rise and while down. Ordinary hits hurt only then.
    bool stillRising = true;
    bool finishedRisingbool = false;
    bool isRisedFirstTime = false;
    std::shared_ptr<engine::Clip> riseSound;
    std::shared_ptr<engine::Clip> fallSound;
    engine::Ref<engine::SoundSource> audioSource;
    engine::Ref<engine::StateAnimator> animator;
    std::shared_ptr<engine::AnimController> finalController;
    std::shared_ptr<engine::AnimController> riseAnimator;
    int layerEnemies = 0;
    int layerRemains = 0;
    bool lastState = false;
    engine::Ref<engine::Light> skeletonEyes;

    void begin() override;
    void frame() override;

    void StandBy();
    void finishedRising();
    void isTeleporting(bool _active);
    void ActivateOrDeactivateBodyParts(bool _active);
    void CheckIfFinishedRising();

private:
    engine::Routine settleRise();
    void playOnce(const std::shared_ptr<engine::Clip>& clip);
    void setStandByBool(bool value);
};

} // namespace game
