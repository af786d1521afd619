#pragma once
// The tree archer's scripted arrow: it checks for hits from the start, its collider comes on after 0.2 s,
// its shooter's colliders never meet it, and it counts among the enemy arrows (the oldest go past five).
#include <vector>

#include "engine/core/ref.hpp"
#include "game/enemies/projectiles/arc_arrow.hpp"

namespace game {

class FakeArrow1 : public ArcArrow {
public:
    static void describe(engine::TypeBuilder<FakeArrow1>& t);

    engine::Ref<engine::Object> goblinsArcher;

    void begin() override;

    void setArcherAndTarget(engine::Vec3 archerPos, engine::Vec3 targetPos, engine::Object* shooter);
    // Lets the arrow catch enemies too.
    void DelayHurtingEnemies();

protected:
    void tellShooterMissed() override;

private:
    engine::Routine switchColliderOn();
};

} // namespace game
