#pragma once
// A score pick-up: the hero's first touch adds its points to the running score and, unless hidden, shows
// them as a number rising over it. A pick-up with score 0 (a dispensed one) gives nothing.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "game/menus/score/score_palette.hpp"

namespace engine {
class Collider;
struct Collision;
} // namespace engine

namespace game {

class GameManager;

class ScoreScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ScoreScript>& t);

    int score = 0;
    bool hideScore = false;
    bool scoreSummed = false;
    engine::Ref<GameManager> gameManager;
    engine::TemplateRef txtScore;
    ScorePalette customColors = kScorePalette;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& collision) override;

    void Colors();
    void ShowScoreTxt();

private:
    void touched(const engine::Object& other);
};

} // namespace game
