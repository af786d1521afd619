/*
 * Draws a random number at the start and again every kPeriod, builds a text key from it and hands
 * the key to the Translate found on TxtHints.
 */
#include "game/menus/hud/random_hints.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

void RandomHints::describe(engine::TypeBuilder<RandomHints>& t) {
    t.field("TxtHints", &RandomHints::TxtHints)
        .field("includingMin", &RandomHints::includingMin)
        .field("excludingMax", &RandomHints::excludingMax)
        .method("RndHints", &RandomHints::RndHints);
}

void RandomHints::begin() {
    if (TxtHints) translate = TxtHints->get<Translate>();
    if (!translate) engine::log::error("RandomHints: TxtHints carries no Translate");
    // The first hint is drawn directly, because the repeating call waits a full period before its
    // first run.
    RndHints();
    callRepeating("RndHints", kPeriod, kPeriod);
}

void RandomHints::RndHints() {
    rndNum = random_.integer(includingMin, excludingMax);
    // A draw of 3 gives "Hint_3". Number and key are stored even when there is no Translate to
    // show them.
    txtMsg = "Hint_" + std::to_string(rndNum);
    if (!translate) return;
    translate->msgParam = txtMsg;
    // The texts come from the scene manager's language table; without a manager the key waits for one.
    if (world().findFirst<GameManager>()) translate->GetTxt();
}

} // namespace game
