/*
 * Decides from the global input and menu flags whether the touch canvas is shown, and in which
 * mode. A scene load runs LoadControl, which finds the scene's objects afresh and calls
 * ShowHideUIControls; that sets the canvas, the single controls and the FloatingJoyStick, then has
 * the stored layout applied. Pieces that cannot be found are logged and skipped, so the rest still
 * works.
 */
#include "game/menus/touch/personalize_controls.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/menus/touch/joystick.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"

namespace game {

using G = GlobalVarsInGame;

engine::Ref<PersonalizeControls> PersonalizeControls::inst;

void PersonalizeControls::describe(engine::TypeBuilder<PersonalizeControls>& t) {
    t.method("ShowHideUIControls", &PersonalizeControls::ShowHideUIControls)
        .method("LoadControl", &PersonalizeControls::LoadControl);
}

// A second instance destroys its object and returns before it registers for scene loads, so inst
// stays with the first. The load callback does nothing while the component is disabled.
void PersonalizeControls::begin() {
    if (inst && inst.get() != this) {
        world().destroy(&object());
        return;
    }
    inst = this;
    _personalizeControls = this;
    world().keepAcrossScenes(object());
    world().onLoaded(*this, [this](const engine::SceneInfo&) {
        if (enabled()) LoadControl();
    });
}

void PersonalizeControls::onEnable() {
    StartUp();
    if (engine::Object* pause = object().findChild("Pause")) pauseBtn = pause;
}

// These objects are looked up again after a scene load because this canvas outlives the scene; the
// floating stick is a component of the hero controller's object.
void PersonalizeControls::StartUp() {
    gM = world().findFirst<GameManager>();
    pContr = world().findFirst<PlayersController>();
    fJoystick = pContr ? pContr->object().get<FloatingJoyStick>() : nullptr;
}

void PersonalizeControls::CheckControls() {
    auto* joystick = object().findInChildren<Joystick>(true);
    stick = joystick ? &joystick->object() : nullptr;
    btnJump = object().findChild("Jump");
    btnHit = object().findChild("Hit");
    btnRun = object().findChild("Run");
    arrows = object().findChild("Arrows");
}

// The names already logged are kept in one string, each closed by a semicolon: after "stick" is
// reported it holds "stick;", and the next report of it returns early.
void PersonalizeControls::missing(const char* what) {
    const std::string key = std::string(what) + ";";
    if (reported_.find(key) != std::string::npos) return;
    reported_ += key;
    engine::log::warning(std::string("Touch controls on '") + object().path() + "': no " + what);
}

void PersonalizeControls::ShowHideUIControls() {
    if (!gM || !fJoystick) StartUp();
    scene = world().activeScene().name;
    auto* canvas = get<engine::Canvas>();
    if (!canvas) return missing("canvas");

    // One of these conditions is enough to hide the canvas. The return also skips the layout step,
    // so positions are loaded just on the refreshes that get past here.
    if (G::gamepadUsed || G::keyboardUsed || G::settingControlCanvasOpened || G::inMenus || G::itemMenuEnabled ||
        G::itemMenuRadialEnabled || !G::touchControlsUsed || scene == "Intro") {
        if (canvas->enabled()) engine::log::info("Touch controls hidden");
        canvas->setEnabled(false);
        return;
    }
    // Read before the canvas is switched on, so the message below appears on the change from
    // hidden to shown and not on each refresh.
    const bool wasShown = canvas->enabled();
    if (pauseBtn) {
        if (auto* image = pauseBtn->get<engine::ImageView>()) image->setEnabled(scene != "CompleteLevel");
    } else {
        missing("pause button");
    }
    // The jump button stands for the whole set: while it is known, the other controls are not
    // looked up here.
    if (!btnJump) CheckControls();
    if (!storeDefCont) storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();

    auto setActive = [this](const engine::Ref<engine::Object>& o, bool on, const char* what) {
        if (o)
            o->setOwnActive(on);
        else
            missing(what);
    };
    // 1 is arrows and 2 is the floating stick; with another value the canvas and controls keep
    // their present state. Switching FloatingJoyStick off also lets go of a stick still held by a
    // finger.
    if (G::touchControls == 1) {
        canvas->setEnabled(true);
        setActive(stick, false, "stick");
        setActive(btnJump, true, "\"Jump\" button");
        setActive(btnHit, true, "\"Hit\" button");
        setActive(btnRun, true, "\"Run\" button");
        setActive(arrows, true, "\"Arrows\"");
        if (fJoystick) fJoystick->setEnabled(false);
    } else if (G::touchControls == 2) {
        canvas->setEnabled(true);
        setActive(stick, true, "stick");
        setActive(btnJump, true, "\"Jump\" button");
        setActive(btnHit, true, "\"Hit\" button");
        setActive(btnRun, true, "\"Run\" button");
        setActive(arrows, false, "\"Arrows\"");
        if (fJoystick) fJoystick->setEnabled(true);
    }
    if (!wasShown && canvas->enabled())
        engine::log::info(G::touchControls == 2 ? "Touch controls shown: stick" : "Touch controls shown: arrows");
    if (storeDefCont)
        storeDefCont->LoadControlPositions(canvas);
    else
        missing("stored layout");
    CheckControls();
}

void PersonalizeControls::LoadControl() {
    try {
        StartUp();
        // Replaced outright, because ShowHideUIControls searches just when the reference is empty.
        storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();
        ShowHideUIControls();
    } catch (const std::exception& e) {
        engine::log::error(std::string("can't load controls: ") + e.what());
    }
}

} // namespace game
