/*
 * Turns a struck lever into a choice of save slot. A strike enters at ChangePos, which runs
 * Activate only if this lever was off and then marks the levers in its list as off. The chosen
 * slot is kept in GlobalVarsInGame, so begin can set each lever's position by comparing that
 * shared slot with the lever's own.
 */
#include "game/flow/chain/lever_slots.hpp"

#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

void setOff(engine::StateAnimator* animator, bool off) {
    if (animator) animator->setBoolParam("isOff", off);
}

// Gives the label's text its key and refreshes it.
void showKey(const engine::Ref<engine::Object>& label, const std::string& key) {
    if (!label) return;
    if (Translate* text = label->findInChildren<Translate>(true)) {
        text->msgParam = key;
        text->GetTxt();
    }
}

} // namespace

void LeverSlots::describe(engine::TypeBuilder<LeverSlots>& t) {
    t.field("LeverID", &LeverSlots::LeverID)
        .field("leverIsOff", &LeverSlots::leverIsOff)
        .field("currentSlot", &LeverSlots::currentSlot)
        .field("currentSlotTranslate", &LeverSlots::currentSlotTranslate)
        .field("save", &LeverSlots::save)
        .field("load", &LeverSlots::load)
        .field("continueCanvas", &LeverSlots::continueCanvas)
        .field("currentSlotCanvas", &LeverSlots::currentSlotCanvas)
        .field("levers", &LeverSlots::levers);
    t.method("ChangePos", &LeverSlots::ChangePos)
        .method("Activate", &LeverSlots::Activate)
        .method("ChangeOthersAnim", &LeverSlots::ChangeOthersAnim)
        .method("Load", &LeverSlots::Load)
        .method("Save", &LeverSlots::Save);
}

void LeverSlots::wake() {
    animator = get<engine::StateAnimator>();
    audioSource = get<engine::SoundSource>();
}

void LeverSlots::begin() {
    // With no slot chosen yet the levers keep the positions the scene gives them.
    if (!G::currentSlot) return;
    // The lever of the slot already chosen starts on, so striking it plays the sound but does not
    // run Activate again.
    leverIsOff = *G::currentSlot != currentSlot;
    setOff(animator.get(), leverIsOff);
}

void LeverSlots::ChangePos() {
    if (audioSource) audioSource->play();
    if (leverIsOff) {
        setOff(animator.get(), false);
        leverIsOff = false;
        Activate();
    }
    ChangeOthersAnim();
}

void LeverSlots::Activate() {
    if (load) {
        // The slot becomes the current one even when no saved game exists; in that case only the
        // labels change and nothing is loaded.
        G::currentSlot = currentSlot;
        showKey(currentSlotCanvas, currentSlotTranslate);
        if (G::savedGameExist)
            Load();
        else
            showKey(continueCanvas, "C_NoSaveData");
    }
    if (save) Save();
}

void LeverSlots::ChangeOthersAnim() {
    for (const engine::Ref<engine::Object>& other : levers) {
        // The list may hold this lever too. Without this test it would switch itself off right
        // after being struck.
        if (!other || other.get() == &object()) continue;
        // Clearing the way for the next strike: ChangePos acts only on a lever whose flag says
        // off. Activate is not called here, so no slot changes.
        if (auto* lever = other->get<LeverSlots>()) lever->leverIsOff = true;
        setOff(other->get<engine::StateAnimator>(), true);
    }
}

void LeverSlots::Load() {
    // An empty result leaves the global variables as they were.
    if (auto data = SaveSystem::LoadData()) G::IntegrateLoadedData(*data);
}

void LeverSlots::Save() {
    G::Save();
}

} // namespace game
