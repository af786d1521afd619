/*
 * Flies the arc of ArcArrow for a shooter whose own colliders must not stop the shot. Setup stores
 * the flight and the ignored pairs, begin counts the arrow and holds its collider back for a
 * moment, and a miss is written to the archer component on the stored shooter object.
 */
#include "game/enemies/projectiles/fake_arrow1.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

namespace {
constexpr double kColliderDelay = 0.2;
} // namespace

void FakeArrow1::describe(engine::TypeBuilder<FakeArrow1>& t) {
    describeArc(t);
    t.field("goblinsArcher", &FakeArrow1::goblinsArcher);
    t.method("DelayHurtingEnemies", &FakeArrow1::DelayHurtingEnemies);
}

void FakeArrow1::setArcherAndTarget(engine::Vec3 archerPos, engine::Vec3 targetPos, engine::Object* shooter) {
    goblinsArcher = shooter;
    storeFlight(archerPos, targetPos);
    auto* own = get<engine::CapsuleCollider>();
    // The shooter and flight are stored before this exit, so an arrow without a capsule or shooter
    // still has its path.
    if (!shooter || !own) return;
    auto& physics = engine::physics();
    if (auto* c = shooter->get<engine::Collider>()) physics.ignorePair(*c, *own, true);
    // Only the shooter itself and its first child are exempted; colliders on further children
    // still meet the arrow. The count is checked before child 0 is asked for.
    if (shooter->numChildren() > 0) {
        if (auto* c = shooter->child(0)->get<engine::Collider>()) physics.ignorePair(*c, *own, true);
    }
}

void FakeArrow1::begin() {
    using G = GlobalVarsInGame;
    arrowNum = ++G::acumulatedEArrows;
    if (auto gM = world().findFirst<GameManager>()) {
        gM->enemyArrowsInGame.emplace_back(&object());
        if (G::acumulatedEArrows > ProjectileCaps::kMaxEnemyArrows) gM->DeleteFirstEArrows();
    }
    // This must come before the capsule is used below, as it is what fetches the body and
    // collider.
    takeBodyAndCollider();
    startCheking = true;
    if (capsule) capsule->setEnabled(false);
    startRoutine(switchColliderOn());
}

engine::Routine FakeArrow1::switchColliderOn() {
    co_await engine::waitGame(kColliderDelay);
    if (capsule) capsule->setEnabled(true);
}

void FakeArrow1::DelayHurtingEnemies() {
    // The layer is added by OR, so those already in the mask stay: 0001 with 0100 becomes 0101.
    allMasks.bits |= engine::Layers::mask({"Enemies"}).bits;
}

void FakeArrow1::tellShooterMissed() {
    if (!goblinsArcher) return;
    if (auto* archerTree = goblinsArcher->get<GoblinsArcher>()) archerTree->shootFailed = true;
}

} // namespace game
