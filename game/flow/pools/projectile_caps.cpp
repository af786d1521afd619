/*
 * Trims lists of projectiles in play from the front, the entry added first if callers append, and
 * releases plugged plungers by number. The lists belong to the callers and may hold references to
 * objects already gone.
 */
#include "game/flow/pools/projectile_caps.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/projectiles/player_plunger.hpp"

namespace game {

namespace {

void destroyFirst(ProjectileCaps::List& list) {
    // The object may be gone already; its entry is dropped all the same. Callers must rule out an
    // empty list first.
    if (engine::Object* first = list.front().get()) first->world().destroy(first);
    list.erase(list.begin());
}

} // namespace

void ProjectileCaps::DeleteFirstArrow(List& arrowsInGame) {
    if (arrowsInGame.empty()) return;
    if (engine::Object* first = arrowsInGame.front().get()) {
        auto* plunger = first->get<PlayerPlunger>();
        // A plugged plunger at the front stays, and nothing behind it is deleted instead.
        if (plunger && plunger->isPlugged) return;
    }
    destroyFirst(arrowsInGame);
}

void ProjectileCaps::DeleteFirstEArrows(List& enemyArrowsInGame) {
    --GlobalVarsInGame::acumulatedEArrows;
    if (enemyArrowsInGame.empty()) return;
    destroyFirst(enemyArrowsInGame);
}

void ProjectileCaps::DeleteFirstHammer(List& hammersInGame) {
    if (hammersInGame.empty()) return;
    destroyFirst(hammersInGame);
    --GlobalVarsInGame::acumulatedHammers;
}

void ProjectileCaps::DeleteFirstPlunger(List& plungersInGame) {
    if (plungersInGame.empty()) return;
    destroyFirst(plungersInGame);
}

void ProjectileCaps::UnplugPlunger(const List& plungersInGame, int plungerNum) {
    for (const auto& entry : plungersInGame) {
        engine::Object* obj = entry.get();
        // An object awaiting destruction is skipped, so a live plunger with the same number can
        // still be found.
        if (!obj || obj->pendingDestroy()) continue;
        auto* plunger = obj->get<PlayerPlunger>();
        if (!plunger || plunger->plungerNum != plungerNum) continue;
        if (auto* effector = obj->get<engine::OneWayPlatform>()) effector->setEnabled(false);
        if (auto* animator = obj->get<engine::StateAnimator>()) animator->setTriggerParam("fall");
        // A dynamic body is moved by gravity, which lets the released plunger drop.
        if (auto* body = obj->get<engine::Body>()) body->setType(engine::BodyType::Dynamic);
        return;
    }
}

} // namespace game
