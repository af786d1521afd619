/*
 * Makes one run of an animation state deliver one attack, with the body's attacking flag as the
 * latch. The held item, read from GlobalVarsInGame, decides what happens: enter handles
 * ammunition, hammer and statue and raises the flag, while sword and torch wait for update. Update
 * acts only while the flag is down, and exit makes up a missed strike before lowering it for the
 * next state.
 */
#include "game/hero/weapons/attack_proceede.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->setOwnActive(on);
}

} // namespace

void AttackProceede::enter(engine::StateContext& ctx) {
    // Looked up on each entry, while playerOne is kept for as long as its Ref is set.
    playerController = ctx.object.world().findFirst<PlayersController>();
    if (!playerOne) playerOne = ctx.object.get<PlayerOneScript>();
    if (!playerOne) return;
    PlayerOneScript& body = *playerOne;
    // A selected ammunition with a count of zero falls through to the tests below.
    if (G::usingArrows && G::arrowsCount > 0) {
        body.attacking = true;
        show(body.arrowInAnimation, true);
    } else if (G::usingPlunger && G::plungerCount > 0) {
        body.attacking = true;
        show(body.plungerInAnimation, true);
    } else if (G::holdingHammer) {
        body.attacking = true;
        throwHammer();
    } else if (G::holdingEpStatue) {
        body.attacking = true;
        body.DropEpStatue();
    }
}

void AttackProceede::update(engine::StateContext&, float normalisedTime) {
    if (!playerOne || playerOne->attacking) return;
    // With frames at 0.45, 0.62 and 0.78 the strike falls at 0.62, and the raised flag stops the
    // one at 0.78. With frames at 0.45 and 0.85 neither passes, and exit strikes instead.
    if (normalisedTime < kWindowStart || normalisedTime > kWindowEnd) return;
    if (G::holdingSword || G::holdingTorch) {
        engine::log::info("attacking true NOW");
        strike();
    } else if (G::holdingHammer) {
        // Reached only with the flag down, as when the hammer came into hand after enter had run.
        playerOne->attacking = true;
        throwHammer();
    } else if (G::holdingEpStatue) {
        playerOne->attacking = true;
        playerOne->DropEpStatue();
    }
}

void AttackProceede::exit(engine::StateContext& ctx) {
    // A strike is never lost when frames skipped the window.
    if (playerOne && !playerOne->attacking && (G::holdingSword || G::holdingTorch)) strike();
    // Must follow the late strike, which raises the flag; left up, it would make update return at
    // once in the next state.
    if (playerOne) playerOne->attacking = false;
    if (!playerOne) playerOne = ctx.object.get<PlayerOneScript>();
    if (playerController && playerController->bowEquiped && playerOne) {
        if (G::usingArrows)
            show(playerOne->arrowInAnimation, false);
        else if (G::usingPlunger)
            show(playerOne->plungerInAnimation, false);
    }
}

void AttackProceede::throwHammer() {
    if (!playerController) return;
    PlayersController& pc = *playerController;
    engine::callGuarded(pc, "PlayerAttackingWithHammer", [&pc] { pc.PlayerAttackingWithHammer(); });
}

// Uses playerOne unchecked, so callers test it first. The flag goes up even without a controller,
// which uses up the strike.
void AttackProceede::strike() {
    playerOne->attacking = true;
    if (!playerController) return;
    PlayersController& pc = *playerController;
    engine::callGuarded(pc, "AttackProceed", [&pc] { pc.AttackProceed(); });
}

} // namespace game
