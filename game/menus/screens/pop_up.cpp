#include "game/menus/screens/pop_up.hpp"

namespace game {

void PopUp::describe(engine::TypeBuilder<PopUp>& t) {
    t.field("special", &PopUp::special);
    t.method("RevealPopUp", &PopUp::RevealPopUp)
        .method("ArrowReveal", &PopUp::ArrowReveal)
        .method("RestoreArcherReveal", &PopUp::RestoreArcherReveal);
}

void PopUp::ArrowReveal() {
    archerWantToReveal = true;
    // A later hit arms the board afresh for the whole time.
    cancelCalls("RestoreArcherReveal");
    callLater("RestoreArcherReveal", kArrowRevealTime);
}

void PopUp::RestoreArcherReveal() {
    archerWantToReveal = false;
}

} // namespace game
