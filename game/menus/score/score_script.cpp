/*
 * Trigger and collision contacts both end in touched(), which checks the tag and the once-only
 * flag, adds the points and may show the number. begin() must find the manager before Colors()
 * runs, because the manager's night mode decides the palette's alpha.
 */
#include "game/menus/score/score_script.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/world_text.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// A pick-up's number takes one of the first four colours, never the fifth.
constexpr int kPickupColours = 4;
} // namespace

void ScoreScript::describe(engine::TypeBuilder<ScoreScript>& t) {
    t.field("score", &ScoreScript::score).field("hideScore", &ScoreScript::hideScore);
    t.method("ShowScoreTxt", &ScoreScript::ShowScoreTxt);
}

void ScoreScript::begin() {
    gameManager = world().findFirst<GameManager>();
    if (gameManager) txtScore = gameManager->txtScoreGO;
    Colors();
}

void ScoreScript::Colors() {
    // The palette is reset first, so a call made without night mode brings back the full alpha
    // after an earlier night one.
    customColors = kScorePalette;
    if (gameManager && gameManager->nightMode)
        for (engine::Color& c : customColors)
            c.a = kNightScoreAlpha;
}

void ScoreScript::triggerBegin(engine::Collider& other) {
    touched(other.object());
}

void ScoreScript::collisionBegin(const engine::Collision& collision) {
    if (collision.other) touched(collision.other->object());
}

void ScoreScript::touched(const engine::Object& other) {
    // A hero who meets the pick-up through both a trigger and a collision is paid once, as the
    // first contact sets scoreSummed.
    if (!other.hasTag("PlayerOne") || scoreSummed || score == 0) return;
    G::currentScore += score;
    if (!hideScore) ShowScoreTxt();
    scoreSummed = true;
}

void ScoreScript::ShowScoreTxt() {
    engine::WorldText* text = SpawnScoreNumber(world(), txtScore, object().position(), score);
    if (text) text->setColour(customColors[static_cast<size_t>(engine::Random::global().index(kPickupColours))]);
}

} // namespace game
