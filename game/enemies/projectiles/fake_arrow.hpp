#pragma once
// The standalone shooter's scripted arrow: harmless for its first 0.2 s, then a solid, harmful arrow on
// its arc; it counts among the map's arrows (the oldest go past ten) and tells its shooter of a miss.
#include "engine/core/ref.hpp"
#include "game/enemies/projectiles/arc_arrow.hpp"

namespace game {

class FakeArrow : public ArcArrow {
public:
    static void describe(engine::TypeBuilder<FakeArrow>& t);

    float delayTimer = 0;
    bool delayed = false;
    engine::Ref<engine::Object> shooterAI;

    void begin() override;
    void frame() override;

    void setArcherAndTarget(engine::Vec3 archerPos, engine::Vec3 targetPos, engine::Object* shooter);
    // The end of the harmless start.
    void DelayHurt();

protected:
    void tellShooterMissed() override;
};

} // namespace game
