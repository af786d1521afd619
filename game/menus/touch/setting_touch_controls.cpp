/*
 * Lets the player drag control copies and stores where they end up. A finger-down event records
 * the touch, a control's button handler calls Select to bind that touch to the control, moves then
 * place the rectangle, and the lift unbinds it. SaveCurrentVals copies the result both to the
 * holder objects in GlobalVarsInGame and to the preferences. Touch handlers are attached while the
 * component is enabled, so hiding the editor ends dragging.
 */
#include "game/menus/touch/setting_touch_controls.hpp"

#include <algorithm>
#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_placement.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"

namespace game {

using G = GlobalVarsInGame;
using S = SettingTouchControls;

engine::Ref<SettingTouchControls> SettingTouchControls::inst;

void SettingTouchControls::describe(engine::TypeBuilder<SettingTouchControls>& t) {
    t.field("arrows", &S::arrows)
        .field("btnJump", &S::btnJump)
        .field("btnRun", &S::btnRun)
        .field("btnHit", &S::btnHit)
        .field("btnShield", &S::btnShield)
        .field("canvasPause", &S::canvasPause)
        .method("SaveCurrentVals", &S::SaveCurrentVals)
        .method("RestoreVals", &S::RestoreVals)
        .method("ArrowsSelected", &S::ArrowsSelected)
        .method("JumpSelected", &S::JumpSelected)
        .method("RunSelected", &S::RunSelected)
        .method("HitSelected", &S::HitSelected)
        .method("ShieldSelected", &S::ShieldSelected)
        .method("LoadDelayedPositions", &S::LoadDelayedPositions);
}

// A duplicate takes its whole root down with it, as the root is what is kept across scenes.
void SettingTouchControls::wake() {
    // The editor lives hidden (disabled) until the pause menu opens it, so the single instance is settled
    // when it first exists, not when it first runs.
    if (inst && inst.get() != this) {
        world().destroy(&object().root());
        return;
    }
    inst = this;
    _settingTouchControls = this;
    world().keepAcrossScenes(object().root());
}

// The scene's objects are looked up on each opening because the editor outlives scenes. The flag
// is set before the subscribed_ test, so it holds even when the handlers are already attached.
void SettingTouchControls::onEnable() {
    G::settingControlCanvasOpened = true;
    storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();
    gM = world().findFirst<GameManager>();
    globalVars = world().findFirst<GlobalVarsInGame>();
    if (subscribed_) return;
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.enable();
    touch.fingerDown().add(*this, &S::FingerDownEvent);
    touch.fingerMove().add(*this, &S::FingerMoveEvent);
    touch.fingerUp().add(*this, &S::FingerUpEvent);
    subscribed_ = true;
}

void SettingTouchControls::onDisable() {
    if (subscribed_) {
        engine::Touchscreen& touch = app().module<engine::Input>().touch();
        touch.fingerDown().remove(*this, &S::FingerDownEvent);
        touch.fingerMove().remove(*this, &S::FingerMoveEvent);
        touch.fingerUp().remove(*this, &S::FingerUpEvent);
        touch.disable();
        subscribed_ = false;
    }
    G::settingControlCanvasOpened = false;
}

// Both are switched: the canvas for the picture, the component for its onEnable and onDisable,
// which handle the touch events and the open flag.
void SettingTouchControls::Show(bool shown) {
    if (auto* canvas = get<engine::Canvas>()) canvas->setEnabled(shown);
    setEnabled(shown);
}

void SettingTouchControls::LoadDelayedPositions() {
    if (!storeDefCont) storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();
    if (storeDefCont)
        storeDefCont->LoadControlPositions(get<engine::Canvas>());
    else
        engine::log::warning("Touch layout editor: no stored layout in the scene to load");
}

// --- Dragging ------------------------------------------------------------------------------------------

void SettingTouchControls::FingerDownEvent(const engine::FingerEvent& e) {
    // Each touch is listed, but the first finger down keeps MovementFinger; a later one does not
    // take it over.
    allFingers.push_back({e.index, e.touchSerial});
    if (MovementFinger < 0) MovementFinger = e.index;
}

// Binds a control to the newest touch in allFingers, so FingerDownEvent has to have run before the
// button's handler. Once a control is bound, further presses are ignored until that touch lifts.
void SettingTouchControls::Select(const engine::Ref<engine::Object>& control) {
    // A press with no finger down (a click from code, say) selects nothing.
    if (btnSelected || allFingers.empty()) return;
    currentSelected = control;
    btnSelected = true;
    fingerBtnTouchId = allFingers.back().touchId;
}

void SettingTouchControls::ArrowsSelected() {
    Select(arrows);
}
void SettingTouchControls::JumpSelected() {
    Select(btnJump);
}
void SettingTouchControls::RunSelected() {
    Select(btnRun);
}
void SettingTouchControls::HitSelected() {
    Select(btnHit);
}
void SettingTouchControls::ShieldSelected() {
    Select(btnShield);
}

void SettingTouchControls::FingerMoveEvent(const engine::FingerEvent& e) {
    // Slot and serial must both match: the finger that holds MovementFinger has to be the very
    // touch that pressed the control. A second finger can therefore select a control without
    // dragging it while the first stays down.
    if (!btnSelected || e.index != MovementFinger || e.touchSerial != fingerBtnTouchId) return;
    engine::Object* control = currentSelected.get();
    engine::RectPlacement* rect = control ? control->get<engine::RectPlacement>() : nullptr;
    if (!rect) return;
    const int half = app().settings().screenWidth / 2;
    const bool isArrows = currentSelected.get() == arrows.get();
    // Past its half of the screen a control stops at the last accepted spot instead of jumping.
    // With a width of 1920, arrows follow a finger at x = 900 but not at 1000, buttons the
    // reverse; both accept 960.
    const bool follows =
        isArrows ? e.screenPosition.x <= static_cast<float>(half) : e.screenPosition.x >= static_cast<float>(half);
    if (follows) rect->setScreenPosition(e.screenPosition);
}

// Lifting the bound touch ends the drag and frees the slot for the next finger. Otherwise, lifting
// the finger that holds MovementFinger frees just the slot and leaves a selection made by another
// touch in place. The touch leaves allFingers in either case.
void SettingTouchControls::FingerUpEvent(const engine::FingerEvent& e) {
    if (e.touchSerial == fingerBtnTouchId) {
        MovementFinger = -1;
        btnSelected = false;
        fingerBtnTouchId = kReleasedTouchId;
    } else if (e.index == MovementFinger) {
        MovementFinger = -1;
    }
    std::erase_if(allFingers, [&](const FingerDown& f) { return f.touchId == e.touchSerial; });
}

// --- Saving and restoring ------------------------------------------------------------------------------

void SettingTouchControls::ParseToJsonAndSave(engine::Object* tmpGo, const char* nameToSave) {
    // Without a rectangle nothing is written, so strings stored earlier under this prefix stay as
    // they are.
    engine::RectPlacement* rect = tmpGo ? tmpGo->get<engine::RectPlacement>() : nullptr;
    if (!rect) {
        engine::log::error(std::string("Touch layout editor: no control to save as ") + nameToSave);
        return;
    }
    using Store = StoreAndRestoreDefaultCont;
    engine::Preferences& prefs = app().prefs();
    // The prefix and a suffix make up the key, such as "currentCoordsArrowAnchorMin". The anchored
    // position is the rectangle's offset; the last two keys both hold its screen position, with z
    // as 0.
    const std::string prefix = nameToSave;
    const engine::Vec2 at = rect->screenPosition();
    prefs.writeString(prefix + "AnchorMin", Store::ToJson(rect->anchorMin));
    prefs.writeString(prefix + "AnchorMax", Store::ToJson(rect->anchorMax));
    prefs.writeString(prefix + "AnchoredPosition", Store::ToJson(rect->offset));
    prefs.writeString(prefix + "SizeDelta", Store::ToJson(rect->size));
    prefs.writeString(prefix + "Position", Store::ToJson(engine::Vec3{at.x, at.y, 0}));
    prefs.writeString(prefix + "TransformPosition", Store::ToJson(engine::Vec3{at.x, at.y, 0}));
}

void SettingTouchControls::SaveCurrentVals() {
    // The arrow holder stands for all five when deciding whether the holders must be created.
    if (!G::currentCoordsArrow) G::CreateCurrentControlGO();
    // Holds references, not copies, so a table entry is good just as long as the members and
    // globals it points to; the table does not leave this method.
    struct Saved {
        const engine::Ref<engine::Object>& control;
        const G::ObjectRef& holder;
        const char* prefix;
    };
    const Saved saved[] = {{arrows, G::currentCoordsArrow, "currentCoordsArrow"},
                           {btnJump, G::currentCoordsBtnJump, "currentCoordsBtnJump"},
                           {btnRun, G::currentCoordsBtnRun, "currentCoordsBtnRun"},
                           {btnHit, G::currentCoordsBtnHit, "currentCoordsBtnHit"},
                           {btnShield, G::currentCoordsBtnShield, "currentCoordsBtnShield"}};
    for (const Saved& s : saved) {
        engine::RectPlacement* from = s.control ? s.control->get<engine::RectPlacement>() : nullptr;
        engine::RectPlacement* to = s.holder ? s.holder->get<engine::RectPlacement>() : nullptr;
        if (from && to) {
            to->anchorMin = from->anchorMin;
            to->anchorMax = from->anchorMax;
            to->offset = from->offset;
            to->size = from->size;
            // Set last, so that no anchor, offset or size copied afterwards can shift the holder
            // from the control's place on the screen.
            to->setScreenPosition(from->screenPosition());
        }
        // Runs even when the control has no holder to copy to, so the preferences do not depend on
        // the holders.
        ParseToJsonAndSave(s.control.get(), s.prefix);
    }
    // The thirty strings and the marker reach the disk in one atomic write.
    engine::Preferences& prefs = app().prefs();
    prefs.writeString("SavedControls", "Yes");
    if (!prefs.save()) engine::log::error("Touch layout editor: the layout could not be stored");
    engine::log::info("Touch layout saved");
    // PauseBtn runs while the control-settings flag is still set; Show(false) then disables the
    // editor, and onDisable clears the flag.
    if (gM) gM->PauseBtn();
    Show(false);
}

// Works on the editor's own canvas and leaves the editor open. With no store in the scene it does
// nothing, and unlike LoadDelayedPositions it logs no warning.
void SettingTouchControls::RestoreVals() {
    if (!storeDefCont) storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();
    if (storeDefCont) storeDefCont->RestoreDefaultControls(get<engine::Canvas>());
}

} // namespace game
