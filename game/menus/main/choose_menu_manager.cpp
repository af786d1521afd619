/*
 * Drives two doors, a lever and several labels from the save state in GlobalVarsInGame. At the
 * start begin checks for saves, loads the slot and sets the first look; after that frame compares
 * lastLevelPlayed with the level label and updates the scene when they differ. The label's
 * msgParam thus doubles as the record of which level was last shown.
 */
#include "game/menus/main/choose_menu_manager.hpp"

#include "engine/core/log.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

Translate* textOf(const engine::Ref<engine::Object>& label) {
    return label ? label->findInChildren<Translate>(true) : nullptr;
}

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setOwnActive(shown);
}

// An unset object, or one without an OpenedOrClosedDoor, is ignored.
void door(const engine::Ref<engine::Object>& o, bool open) {
    auto* d = o ? o->get<OpenedOrClosedDoor>() : nullptr;
    if (!d) return;
    if (open)
        d->OpenTheDoor();
    else
        d->CloseTheDoor();
}

} // namespace

void ChooseMenuManager::describe(engine::TypeBuilder<ChooseMenuManager>& t) {
    t.field("doorContinue", &ChooseMenuManager::doorContinue)
        .field("doorFreshStartEasy", &ChooseMenuManager::doorFreshStartEasy)
        .field("doorContinueCanvas", &ChooseMenuManager::doorContinueCanvas)
        .field("leverStartOrContinue", &ChooseMenuManager::leverStartOrContinue)
        .field("currentLevelCanvas", &ChooseMenuManager::currentLevelCanvas)
        .field("currentLevelDescCanvas", &ChooseMenuManager::currentLevelDescCanvas)
        .field("currentSlotCanvas", &ChooseMenuManager::currentSlotCanvas);
}

// Keeps the two doors opposite: opening the continue door closes the fresh-start door, and the
// other way round.
void ChooseMenuManager::openContinue(bool open) {
    door(doorContinue, open);
    door(doorFreshStartEasy, !open);
}

void ChooseMenuManager::begin() {
    // Every visit reloads the slot: the main menu emptied the inventory before coming here, and a
    // continue (or the next autosave) must go on from what the slot holds, not from that.
    SaveSystem::CheckIfFileExist();
    // The check above has to run before this flag is read. With no save, a slot chosen earlier is
    // kept and "Slot1" is only the fallback.
    if (G::savedGameExist) {
        if (auto data = SaveSystem::LoadData()) G::IntegrateLoadedData(*data);
    } else if (!G::currentSlot) {
        G::currentSlot = "Slot1";
    }
    if (!G::savedGameExist) {
        openContinue(false);
        setShown(leverStartOrContinue, false);
        setShown(currentLevelCanvas, false);
        setShown(currentLevelDescCanvas, false);
        return;
    }
    openContinue(true);
    // Takes the last character of the slot name, so "Slot2" gives "C_Slot_2"; this fits
    // single-digit slots. The empty test also keeps size() - 1 from wrapping round.
    if (Translate* slot = textOf(currentSlotCanvas); slot && G::currentSlot && !G::currentSlot->empty())
        slot->msgParam = "C_Slot_" + G::currentSlot->substr(G::currentSlot->size() - 1);
}

void ChooseMenuManager::frame() {
    Translate* continueText = textOf(doorContinueCanvas);
    Translate* level = textOf(currentLevelCanvas);
    // A save made on the first map leaves nothing worth continuing.
    if (!G::lastLevelPlayed || *G::lastLevelPlayed == "Map01") {
        setShown(leverStartOrContinue, false);
        // Clearing the key makes the comparison further down see a change, so a level that turns
        // up later is written and its door opened.
        if (level) level->msgParam.clear();
        setShown(currentLevelCanvas, false);
        setShown(currentLevelDescCanvas, false);
        door(doorContinue, false);
        if (continueText) continueText->GetTxt();
        door(doorFreshStartEasy, true);
        return;
    }
    setShown(currentLevelCanvas, true);
    setShown(currentLevelDescCanvas, true);
    setShown(leverStartOrContinue, true);
    if (continueText) continueText->GetTxt();
    // Runs once per change rather than on each frame: with the label at "Map02" and the slot at
    // "Map03" it updates, and on the next frame the two match. While a parent hides the label the
    // update waits. A non-null level implies that currentLevelCanvas is set, so it can be
    // dereferenced.
    if (level && currentLevelCanvas->activeInTree() && level->msgParam != *G::lastLevelPlayed) {
        level->msgParam = *G::lastLevelPlayed;
        level->GetTxt();
        engine::log::info("Hub: the slot holds " + *G::lastLevelPlayed + "; the continue door opens");
        openContinue(true);
    }
}

} // namespace game
