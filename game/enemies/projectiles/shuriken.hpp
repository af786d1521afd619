#pragma once
// A pooled spinning projectile, a shuriken or a lava ball: it goes back to its pool 10 s after each
// throw, or at once on a hit when its thrower asks for that; without, a hit drops it to the ground.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
struct Collision;
}

namespace game {

class Shuriken : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Shuriken>& t);

    bool isLavaBall = false;
    bool onHitDestroy = false;
    engine::TemplateRef destroyExplosion;
    engine::Ref<engine::Object> groundToRestoreCollider;

    void onEnable() override;
    void collisionBegin(const engine::Collision& collision) override;

    void ReturnToPool();
    // The ground it was thrown through collides with it again shortly after the throw.
    void StartRestore();

private:
    engine::Routine returnAfterFlight();
    engine::Routine restoreGround();

    engine::RoutineHandle restore_;
    engine::RoutineHandle return_;
};

} // namespace game
