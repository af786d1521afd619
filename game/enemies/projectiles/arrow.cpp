/*
 * Joins the arrow to one of two capped lists at start, steers its sprite along its velocity in
 * flight, and sorts contacts into hero hits and misses. The object's tag carries the harm: a
 * contact counts against the hero only while the tag is "Hurt", and a delayed routine replaces
 * that tag after a hit.
 */
#include "game/enemies/projectiles/arrow.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void Arrow::describe(engine::TypeBuilder<Arrow>& t) {
    t.field("fromArcher", &Arrow::fromArcher).field("hitSource", &Arrow::hitSource);
}

void Arrow::begin() {
    gM = world().findFirst<GameManager>();
    pContr = world().findFirst<PlayersController>();
    rB = get<engine::Body>();
    if (fromArcher) {
        // The counter is raised and the arrow listed before the cap is checked, so the list
        // already holds this arrow when the manager is asked to drop the first one.
        arrowNum = ++G::acumulatedEArrows;
        if (gM) {
            gM->enemyArrowsInGame.emplace_back(&object());
            if (G::acumulatedEArrows > ProjectileCaps::kMaxEnemyArrows) gM->DeleteFirstEArrows();
        }
    } else {
        arrowNum = ++G::acumulatedArrows;
        if (gM) {
            gM->arrowsInGame.emplace_back(&object());
            if (G::acumulatedArrows > ProjectileCaps::kMaxArrows) gM->DeleteFirstArrow();
        }
    }
}

void Arrow::frame() {
    if (hasHit || !rB) return;
    const engine::Vec2 v = rB->velocity();
    // A zero vector has no direction; turning by it would snap a resting arrow to angle 0. A
    // velocity of (3, 3) gives 45 degrees.
    if (v.x == 0 && v.y == 0) return;
    object().setEulerZ(engine::mathf::atan2Deg(v.y, v.x));
}

void Arrow::collisionBegin(const engine::Collision& collision) {
    hasHit = true;
    startRoutine(NotHurting());
    if (hitSource && !hitSource->isPlaying()) hitSource->play();
    engine::Object* other = collision.otherObject;
    // Both tags must match. Once NotHurting has retagged the arrow, even touching the hero falls
    // through to the miss branch.
    if (other && other->hasTag("PlayerOne") && object().hasTag("Hurt")) {
        if (!pContr) pContr = world().findFirst<PlayersController>();
        if (pContr) pContr->movedByArrow = true;
        return;
    }
    markShootFailed();
}

void Arrow::markShootFailed() {
    GoblinsArcher* archer = goblinsArcher ? goblinsArcher->get<GoblinsArcher>() : nullptr;
    if (!archer) {
        // Arrows of other shooters have no archer to tell.
        engine::log::info("Arrow: no archer to tell of a missed shot");
        return;
    }
    archer->shootFailed = true;
}

engine::Routine Arrow::NotHurting() {
    co_await engine::waitGame(kHarmlessAfter);
    object().setTag("Arrow");
}

} // namespace game
