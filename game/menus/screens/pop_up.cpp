/*
 * Decides when a hint is revealed and gathers what the box needs to show it. The trigger callbacks
 * and the timed archerWantToReveal flag lead to RevealPopUp(), which pauses the game, picks text
 * and font and passes them to PopUpLogic. PopUpCloseTimeScale later undoes the pause and the
 * popUpOpened flag.
 */
#include "game/menus/screens/pop_up.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/screens/pop_up_logic.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

using G = GlobalVarsInGame;

void PopUp::describe(engine::TypeBuilder<PopUp>& t) {
    t.field("special", &PopUp::special);
    t.method("RevealPopUp", &PopUp::RevealPopUp)
        .method("ArrowReveal", &PopUp::ArrowReveal)
        .method("RestoreArcherReveal", &PopUp::RestoreArcherReveal);
}

void PopUp::begin() {
    popUp = world().findFirst<PopUpLogic>(true);
    transl = get<Translate>();
}

void PopUp::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (special) {
        // Cleared first, so the entry reveal happens once. RevealPopUp() also clears
        // archerWantToReveal, which keeps the check below from revealing a second time.
        special = false;
        RevealPopUp();
    }
    if (archerWantToReveal) RevealPopUp();
}

void PopUp::triggerStay(engine::Collider& other) {
    // Covers a hero who was already inside the area when the projectile hit, since no new entry
    // comes then.
    if (other.object().hasTag("PlayerOne") && archerWantToReveal) RevealPopUp();
}

void PopUp::RevealPopUp() {
    archerWantToReveal = false;
    if (auto manager = world().findFirst<GameManager>()) manager->PauseTime();
    G::popUpOpened = true;
    if (auto sounds = world().findFirst<SoundManager>()) sounds->Play("showPopUp", false);
    if (!transl) transl = get<Translate>();
    if (!transl) {
        engine::log::error("PopUp: the hint board " + object().name() + " has no Translate");
        return;
    }
    // A board revealed before the scene's texts were first fetched fetches its own.
    if (transl->translatedMsg.empty()) transl->GetTxt();
    std::string font;
    // The first font that is set wins: the Chinese one for "ZHO", the board's own, then the
    // default. If none is set the string stays empty and the box keeps its current font.
    if (G::lang == "ZHO" && G::defaultChinesefont)
        font = *G::defaultChinesefont;
    else if (transl->font)
        font = *transl->font;
    else if (G::defaultFont)
        font = *G::defaultFont;
    if (!popUp) popUp = world().findFirst<PopUpLogic>(true);
    if (!popUp) {
        engine::log::error("PopUp: no PopUpLogic in the scene to show the hint of " + object().name());
        return;
    }
    engine::log::info("hint pop-up opens: \"" + transl->translatedMsg + "\"");
    popUp->ShowPopUp(transl->translatedMsg, font);
}

void PopUp::ArrowReveal() {
    archerWantToReveal = true;
    // A later hit arms the board afresh for the whole time.
    cancelCalls("RestoreArcherReveal");
    // Hits at 0 s and 1.5 s disarm the board at 3.5 s; without the cancel, the first call would
    // disarm it at 2 s.
    callLater("RestoreArcherReveal", kArrowRevealTime);
}

void PopUp::RestoreArcherReveal() {
    archerWantToReveal = false;
}

} // namespace game
