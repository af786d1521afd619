#pragma once
// A fixed thrower that flings a pooled shuriken or lava ball along its angle: on its own cadence while
// `alwaysThrow` is set (a lever toggles it), or when a thrower manager calls Throw. A throw may pass
// through the ground the thrower sits in for a moment.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ProjectilePools;

class ShurikenThrower : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShurikenThrower>& t);

    bool alwaysThrow = false;
    float delayStart = 0;
    float throwCadence = 1;
    // Where projectiles start; the thrower itself when unset.
    engine::Ref<engine::Object> throwPoint;
    float throwAngle = 0;
    float throwForce = 10;
    float rotationSpeed = 500;
    float shurikenGravity = 0;
    bool throwLeft = false;
    bool throwRight = false;
    bool islavaBall = false;
    bool onHitDestroy = false;
    engine::Ref<engine::Object> groundToIgnoreCollider;
    // The scene's pools; the scene's only pools when unset.
    engine::Ref<ProjectilePools> projectilePools;
    float timeSinceLastThrow = 0;

    void frame() override;

    void Throw();
};

} // namespace game
