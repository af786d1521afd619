#pragma once
// An enemy's head trigger that counts the hero's stomps. For now only the fields and the stomp entry
// point; the multiplier and its floating label come with the enemies.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class JumperStrumper : public engine::Component {
public:
    static void describe(engine::TypeBuilder<JumperStrumper>& t) {
        t.field("multiplier", &JumperStrumper::multiplier);
        t.field("realmulti", &JumperStrumper::realmulti);
        t.field("txtMulti", &JumperStrumper::txtMulti);
        t.method("IncreaseMultiplier", &JumperStrumper::IncreaseMultiplier);
    }

    int multiplier = 0;
    int realmulti = 0;
    engine::TemplateRef txtMulti;

    // Waits for the enemies: does nothing yet.
    void IncreaseMultiplier() {}
    int GetMulti() const { return realmulti; }
};

} // namespace game
