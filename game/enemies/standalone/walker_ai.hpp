#pragma once
// What the standalone walking enemies (the melee goblin, the shooter, its close-combat form and the old
// rider) share: the signed probe offsets that follow the facing, the five ground and wall probes, the
// walk and the plain turn, the moving flag and the death sounds. Each enemy adds its own cycle.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class EnemiesDamage;

class WalkerAI : public engine::Component {
public:
    // The fields every walker binds under the same names.
    template <class T> static void describeWalker(engine::TypeBuilder<T>& t) {
        t.field("moveSpeed", &T::moveSpeed)
            .field("walkDirection", &T::walkDirection)
            .field("distance", &T::distance)
            .field("distanceBackwards", &T::distanceBackwards)
            .field("distanceUpwards", &T::distanceUpwards)
            .field("distanceNextStep", &T::distanceNextStep)
            .field("distanceNextUpwards", &T::distanceNextUpwards)
            .field("dCheckObjects", &T::dCheckObjects)
            .field("groundMask", &T::groundMask)
            .field("StuckMask", &T::StuckMask)
            .field("hitWallBool", &T::hitWallBool)
            .field("isFallingBool", &T::isFallingBool)
            .field("noHurtOnStep", &T::noHurtOnStep)
            .field("forceBackBool", &T::forceBackBool)
            .field("isWalking", &T::isWalking)
            .field("MaxHealth", &T::MaxHealth)
            .field("eDamage", &T::eDamage);
    }

    float moveSpeed = 0;
    float moveSpeedBackwards = 0;
    float walkDirection = 1;
    // Authored positive for an enemy facing right; negated while it faces left.
    float distance = 0;
    float distanceBackwards = 0;
    float distanceUpwards = 0;
    float distanceNextStep = 0;
    float distanceNextUpwards = 0;
    float dCheckObjects = 0;
    engine::LayerMask groundMask{};
    engine::LayerMask StuckMask{};

    bool isGonnaFall = false;
    bool isGonnaFallFromBack = false;
    bool isFallingBool = false;
    bool hitWallBool = false;
    bool noHurtOnStep = false;
    bool forceBackBool = false;

    bool isWalking = false;
    bool isRunning = false;
    int MaxHealth = 0;
    engine::Ref<EnemiesDamage> eDamage;
    std::shared_ptr<engine::Clip> deadSound1;
    std::shared_ptr<engine::Clip> deadSound2;

    // Facing from the placed scale; the probe offsets take its sign. Applying it twice changes nothing.
    void CheckDirection();
    void PlayDeadSound();
    void RestoreAnims();

protected:
    // How a walker reads the wall and next-step probes.
    struct ProbeRules {
        bool triggerWallKeeps = false;  // a trigger hit leaves hitWallBool as it was
        bool nextStepMissClears = true; // nothing under the next step clears noHurtOnStep
    };

    // The body, the animator, the health (with MaxHealth) and the own sound source.
    void takeParts();
    void probe(ProbeRules rules);
    // Faces about: walkDirection, the four signed offsets and the horizontal scale.
    void turn();
    // Patrol speed along the facing; `press` is taken off the vertical speed to keep it on slopes.
    void walk(float press);
    void halt();
    void setMoving(float threshold);
    float horizontalScale() const;
    engine::Vec2 bodyPosition() const;
    float dt() const;
    void playClip(const std::shared_ptr<engine::Clip>& clip);
    void playAny(const std::vector<std::shared_ptr<engine::Clip>>& clips);
    void setAnimBool(const char* name, bool value);
    void setAnimTrigger(const char* name);
    // The hero's current body, looked up again when the kept one is gone.
    engine::Object* heroBody(engine::Ref<engine::Object>& kept);
    // The shared death steps: anims back, the weapon's hurt box off, this AI off, the body's material
    // cleared.
    void stopForDeath();

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::StateAnimator> anim;
    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace game
