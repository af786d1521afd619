/*
 * Scored does the awarding: it scales the score, spawns the number if wanted and adds the points
 * to the shared running score, with scoreSummed blocking a second award. begin only fetches the
 * manager and its number template in advance.
 */
#include "game/menus/score/score_on_break_or_hurt.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/world_text.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void ScoreOnBreakOrHurt::describe(engine::TypeBuilder<ScoreOnBreakOrHurt>& t) {
    t.field("score", &ScoreOnBreakOrHurt::score)
        .field("showTxt", &ScoreOnBreakOrHurt::showTxt)
        .field("multi", &ScoreOnBreakOrHurt::multi);
    t.method("Scored", &ScoreOnBreakOrHurt::Scored);
}

void ScoreOnBreakOrHurt::begin() {
    findManager();
    Colors();
}

void ScoreOnBreakOrHurt::findManager() {
    gameManager = world().findFirst<GameManager>();
    if (gameManager) txtScore = gameManager->txtScoreGO;
}

void ScoreOnBreakOrHurt::Scored() {
    if (scoreSummed || score == 0) return;
    // An object may die in the frame it appeared, before its begin.
    if (!gameManager) findManager();
    // The trigger's realmulti replaces multi even when it is 0.
    if (auto* stomps = object().findInChildren<JumperStrumper>()) multi = stomps->realmulti;
    // A multiplier of 0 means unmultiplied, not worthless: a score of 50 becomes 150 with multi 3
    // and stays 50 with multi 0. The product is written back to score, so the number shown and the
    // points added agree.
    if (multi != 0) score *= multi;
    if (showTxt) {
        if (engine::WorldText* text = SpawnScoreNumber(world(), txtScore, object().position(), score)) {
            // Its own material copy, so that the colour stays on this number.
            text->material();
            text->setColour(customColors[static_cast<size_t>(engine::Random::global().index(5))]);
        }
    }
    G::currentScore += score;
    scoreSummed = true;
}

} // namespace game
