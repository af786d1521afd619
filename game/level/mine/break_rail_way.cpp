/*
 * A harmful contact or a direct call to Break spawns random debris and switches off the parts that
 * make the rail visible and solid. The breakable flag doubles as the whole or broken state, so a
 * broken rail can't break twice. The frame step waits for the global reset flag, then removes the
 * debris and switches the same parts on again.
 */
#include "game/level/mine/break_rail_way.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/mine/railway.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Debris pieces per break, inclusive.
constexpr int kMinDebris = 5;
constexpr int kMaxDebris = 10;
} // namespace

void BreakRailWay::describe(engine::TypeBuilder<BreakRailWay>& t) {
    t.field("brokenRailway", &BreakRailWay::brokenRailway);
    t.method("RestoreRailway", &BreakRailWay::RestoreRailway).method("Break", &BreakRailWay::Break);
}

void BreakRailWay::begin() {
    // The first child marks where debris appears; Break falls back to the rail's own position if
    // the reference is empty.
    partsSpawnPoint = object().child(0);
    breakable = true;
}

void BreakRailWay::collisionBegin(const engine::Collision& col) {
    if (!breakable) return;
    // The HurtPlayer component may sit on the collider's object or on the collision's other
    // object, so both are tried.
    const bool harmful =
        (col.other && col.other->object().get<HurtPlayer>()) || (col.otherObject && col.otherObject->get<HurtPlayer>());
    if (harmful) Break();
}

void BreakRailWay::Break() {
    if (!breakable) return;
    engine::Random& random = engine::Random::global();
    // The upper bound is exclusive, hence the + 1: integer(5, 11) gives 5 to 10.
    const int n = random.integer(kMinDebris, kMaxDebris + 1);
    const engine::Vec3 at = partsSpawnPoint ? partsSpawnPoint->position() : object().position();
    // Each piece is drawn anew, so one template can appear several times. With an empty list the
    // loop never runs, and the rail still breaks.
    for (int i = 0; i < n && !brokenRailway.empty(); ++i) {
        const auto& debris =
            brokenRailway.at(static_cast<size_t>(random.index(static_cast<int>(brokenRailway.size()))));
        if (engine::Object* piece = engine::instantiate(world(), debris, at, engine::Quat::identity()))
            tmpBrokenRailwayParts.emplace_back(piece);
    }
    SetWhole(false);
    engine::log::info("The rail '" + object().name() + "' breaks");
}

void BreakRailWay::frame() {
    // Further frames with the flag still up change nothing: the debris list is empty by then and
    // the parts are already on.
    if (!G::ResetTrapsNThings) return;
    for (const auto& piece : tmpBrokenRailwayParts)
        if (piece) world().destroy(piece.get());
    tmpBrokenRailwayParts.clear();
    RestoreRailway();
}

void BreakRailWay::RestoreRailway() {
    // Tested before SetWhole changes the flag, so a reset of an unbroken rail isn't logged.
    if (!breakable) engine::log::info("The rail '" + object().name() + "' is whole again");
    SetWhole(true);
}

// Parts the object lacks are skipped. The object and this component stay enabled, since frame()
// must still run on a broken rail to see the reset.
void BreakRailWay::SetWhole(bool whole) {
    if (auto* shape = get<engine::ShapeView>()) shape->setEnabled(whole);
    if (auto* box = get<engine::BoxCollider>()) box->setEnabled(whole);
    if (auto* edge = get<engine::EdgeCollider>()) edge->setEnabled(whole);
    if (auto* rail = get<Railway>()) rail->setEnabled(whole);
    if (auto* drive = get<engine::SurfaceDrive>()) drive->setEnabled(whole);
    breakable = whole;
}

} // namespace game
