/*
 * Compares a global flag with the last applied state each frame and switches the parts only when
 * the two differ. The first frame applies the state regardless, so the parts start out matching
 * the flag.
 */
#include "game/enemies/body/goblin_act_normal.hpp"

#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void GoblinActNormal::describe(engine::TypeBuilder<GoblinActNormal>& t) {
    t.field("goblinParts", &GoblinActNormal::goblinParts);
}

void GoblinActNormal::show(bool shown) {
    for (engine::Ref<engine::Object>& part : goblinParts)
        if (part) part->setOwnActive(shown);
    alreadychanged = !shown;
    firstRun = false;
}

void GoblinActNormal::frame() {
    if (GlobalVarsInGame::playerOnTrolley) {
        if (firstRun || !alreadychanged) show(false);
    } else if (firstRun || alreadychanged) {
        show(true);
    }
}

} // namespace game
