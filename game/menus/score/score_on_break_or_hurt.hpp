#pragma once
// The score of a crate, a chest or an enemy, awarded once when it breaks, opens or dies: multiplied by
// the stomp multiplier of the head trigger below it, added to the running score and, when asked for,
// shown as a coloured number rising over the object.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "game/menus/score/score_palette.hpp"

namespace game {

class GameManager;

class ScoreOnBreakOrHurt : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ScoreOnBreakOrHurt>& t);

    int score = 0;
    bool showTxt = false;
    bool scoreSummed = false;
    int multi = 0;
    engine::Ref<GameManager> gameManager;
    engine::TemplateRef txtScore;
    ScorePalette customColors = kScorePalette;

    void begin() override;

    void Scored();
    void Colors() { customColors = kScorePalette; }

private:
    void findManager();
};

} // namespace game
