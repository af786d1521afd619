#pragma once
// An enemy's head trigger (tag "Strumped") that counts the hero's stomps on it. Every second stomp, up to
// the fourteenth, raises the enemy's multiplier (2 to 8) and floats a label "x <n>" over the head; the
// multiplier scales the coins the enemy drops and the score it gives. It never falls back.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
struct Collision;
}

namespace game {

class JumperStrumper : public engine::Component {
public:
    static void describe(engine::TypeBuilder<JumperStrumper>& t);

    int multiplier = 0;
    int realmulti = 0;
    engine::TemplateRef txtMulti;

    void collisionBegin(const engine::Collision& collision) override;

    void IncreaseMultiplier();
    int GetMulti() const { return realmulti; }
};

} // namespace game
