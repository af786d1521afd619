/*
 * Adds a timed harmless phase and arrow counting on top of the arc flight of ArcArrow. The shooter
 * hands over the flight and itself through setArcherAndTarget; frame then runs the timer until
 * DelayHurt arms the arrow, and a miss is passed back through tellShooterMissed.
 */
#include "game/enemies/projectiles/fake_arrow.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

namespace {
constexpr float kHarmlessStart = 0.2f;
} // namespace

void FakeArrow::describe(engine::TypeBuilder<FakeArrow>& t) {
    describeArc(t);
    t.field("delayTimer", &FakeArrow::delayTimer)
        .field("delayed", &FakeArrow::delayed)
        .field("shooterAI", &FakeArrow::shooterAI);
    t.method("DelayHurt", &FakeArrow::DelayHurt);
}

void FakeArrow::setArcherAndTarget(engine::Vec3 archerPos, engine::Vec3 targetPos, engine::Object* shooter) {
    shooterAI = shooter;
    storeFlight(archerPos, targetPos);
}

void FakeArrow::begin() {
    using G = GlobalVarsInGame;
    arrowNum = ++G::acumulatedArrows;
    if (auto gM = world().findFirst<GameManager>()) {
        gM->arrowsInGame.emplace_back(&object());
        if (G::acumulatedArrows > ProjectileCaps::kMaxArrows) gM->DeleteFirstArrow();
    }
    takeBodyAndCollider();
}

void FakeArrow::frame() {
    if (!delayed) {
        delayTimer += static_cast<float>(world().clock().frameDt());
        // With frames of 0.08 s the timer reads 0.08, 0.16, 0.24, so the third frame arms the
        // arrow. This comes before the base frame, which therefore already sees the armed state.
        if (delayTimer >= kHarmlessStart) DelayHurt();
    }
    ArcArrow::frame();
}

void FakeArrow::DelayHurt() {
    // Stops the timer in frame, so the arming is not repeated.
    delayed = true;
    startCheking = true;
    object().setTag("Hurt");
    if (capsule) capsule->setTrigger(false);
}

void FakeArrow::tellShooterMissed() {
    if (!shooterAI) return;
    if (auto* shooter = shooterAI->get<ShooterAI>()) shooter->shootFailed = true;
}

} // namespace game
