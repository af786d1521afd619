// The interface primitives and the start-up screens: fades, the loading screen, focus, title cards, the
// logo scene's language start and the version label.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui.hpp"
#include "game/menus/screens/blink_btn.hpp"
#include "game/menus/screens/default_selected_btn_panel.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/menus/screens/focus_btn_skip_line_on_enable.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "game/menus/screens/logo_load_lang.hpp"
#include "game/menus/screens/logo_wait_to_fade_out.hpp"
#include "game/menus/screens/logos_cueue.hpp"
#include "game/menus/screens/restore_scale_btns.hpp"
#include "game/menus/screens/title_animation.hpp"
#include "game/menus/screens/title_enabler.hpp"
#include "game/menus/screens/version_txt.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class Screens : public gametest::TextTest {
protected:
    engine::Ui& ui() { return app().module<engine::Ui>(); }
    // A panel with a group at the alpha and a fader, from a template as the scene data writes them.
    game::FadeCanvas& makePanel(float alpha, float fadeIn = 1, float fadeOut = 1) {
        // With the default durations of 1 s a full fade moves alpha by 1 per second, so the times
        // in the tests can be read as alpha steps. The fader works on the CanvasAlpha of the same
        // object.
        const std::string json = R"({"name": "Panel", "components": [
            {"type": "CanvasAlpha", "fields": {"alpha": )" +
                                 std::to_string(alpha) + R"(}},
            {"type": "FadeCanvas", "fields": {"fadeInDuration": )" +
                                 std::to_string(fadeIn) + R"(, "fadeOutDuration": )" + std::to_string(fadeOut) + "}}]}";
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json));
        return *o->get<game::FadeCanvas>();
    }
    static float alphaOf(game::FadeCanvas& f) { return f.get<engine::CanvasAlpha>()->alpha; }
};

TEST_F(Screens, FadeTable) {
    struct Case {
        const char* what;
        float alpha;
        bool show, hide;
        double after;
        float alphaThen;
        bool completeThen;
    };
    // A fade keeps its full-range speed wherever it starts: from 0.4, 0.3 s gives 0.7 and the end
    // comes after 0.6 s, not 1 s. When both calls fall in one frame the later one wins, so 0.5
    // drops to 0.25 in 0.25 s; two fades running together would cancel out.
    const Case cases[] = {
        {"fade-in from 0.4, half way", 0.4f, true, false, 0.3, 0.7f, false},
        // 0.6 s, and the one frame more that sixtieths summed in floats may need.
        {"fade-in from 0.4 reaches 1 after 0.6 s", 0.4f, true, false, 0.6 + 1.0 / 60, 1.0f, true},
        {"fade-out from 1, a quarter", 1.0f, false, true, 0.25, 0.75f, false},
        {"show then hide in one frame runs only the fade-out", 1.0f, true, true, 0.5, 0.5f, false},
        {"show then hide from the middle fades out", 0.5f, true, true, 0.25, 0.25f, false},
        {"fade-in at 1 completes at once", 1.0f, true, false, 0.0, 1.0f, true},
        {"fade-out at 0 completes at once", 0.0f, false, true, 0.0, 0.0f, true},
    };
    for (const Case& c : cases) {
        game::FadeCanvas& fade = makePanel(c.alpha);
        app().frame(); // started
        if (c.show) fade.ShowUI();
        if (c.hide) fade.HideUI();
        // Sixtieths of a second add up to the time, give or take a frame's rounding.
        const int frames = static_cast<int>(c.after * 60 + 0.5);
        // A time of 0.3 s becomes 18 frames. A time of 0 runs none, so for the two "at once" rows
        // the complete flag has to be set within ShowUI() or HideUI() itself.
        for (int i = 0; i < frames; ++i)
            app().frame(1.0 / 60);
        EXPECT_NEAR(alphaOf(fade), c.alphaThen, 1e-3) << c.what;
        EXPECT_EQ(fade.IsFadeComplete, c.completeThen) << c.what;
        world().destroy(&fade.object());
    }
}

TEST_F(Screens, FadeCompletesOnlyAtItsEndAndStandsStillWhilePaused) {
    game::FadeCanvas& fade = makePanel(0.4f);
    app().frame();
    fade.ShowUI();
    // The 0.6 of alpha still to go takes 36 frames, so after 35 it stands near 0.983 and the fade
    // must not count as complete.
    for (int i = 0; i < 35; ++i) {
        app().frame(1.0 / 60);
        EXPECT_FALSE(fade.IsFadeComplete) << "frame " << i;
    }
    // The fade runs on scaled time: thirty frames at scale 0 would be more than enough to finish
    // it, yet alpha must stay below 1.
    app().clock().setTimeScale(0);
    app().frames(30);
    EXPECT_FALSE(fade.IsFadeComplete);
    EXPECT_LT(alphaOf(fade), 1.0f);
    app().clock().setTimeScale(1);
    // About one frame of fading is left; three allow for rounding in the summed frame times.
    app().frames(3);
    EXPECT_TRUE(fade.IsFadeComplete);
    // An exact comparison, because the fade has to land on 1 and not merely close to it or past
    // it.
    EXPECT_EQ(alphaOf(fade), 1.0f);
    EXPECT_FALSE(fade.fadeIn);

    // A fade-out started half way through a fade-in starts from the alpha reached.
    fade.HideUI();
    app().frames(15); // 0.25 s
    // The fade-in goes up from the 0.75 that 15 frames of fading out have left, so one frame gives
    // about 0.767. A fade that began again from 0 would give about 0.017.
    fade.ShowUI();
    app().frame();
    EXPECT_NEAR(alphaOf(fade), 0.75f + 1.0f / 60, 1e-3);
}

TEST(LoadingFill, ProgressToFill) {
    // The fill is twice the progress, held between 0 and 1: 0.3 gives 0.6, 0.75 would give 1.5 and
    // is cut to 1, and -1 gives 0.
    const std::pair<float, float> cases[] = {{0, 0},     {0.1f, 0.2f}, {0.3f, 0.6f}, {0.5f, 1},
                                             {0.75f, 1}, {1, 1},       {-1, 0}};
    for (auto [progress, fill] : cases)
        EXPECT_FLOAT_EQ(game::LoadingScene::fillFor(progress), fill) << progress;
}

// The shipped main menu's loading screen: the screen shows, the bar follows the progress frame by frame,
// and the new scene replaces the old one.
TEST_F(Screens, LoadingScreenShowsProgressThenTheScene) {
    world().loadNow("MainMenu");
    auto loader = world().findFirst<game::LoadingScene>();
    ASSERT_TRUE(loader);
    ASSERT_TRUE(loader->LoadingScreen);
    ASSERT_TRUE(loader->LoadingBarFill);
    EXPECT_FALSE(loader->LoadingScreen->activeInTree());
    // Spreads the load over five frames, so that progress moves in fifths and the bar has steps in
    // between to show.
    world().setAsyncLoadFrames(5);

    engine::Ref<engine::ImageView> bar = loader->LoadingBarFill;
    loader->LoadScene("Logo");
    EXPECT_TRUE(loader->LoadingScreen->activeInTree());
    // LoadScene() returns with the old scene still active; the swap comes in a later frame.
    EXPECT_EQ(world().activeScene().name, "MainMenu");
    std::vector<float> fills;
    // The fill is read before the frame runs, so the first entry is the bar as LoadScene() left
    // it. The loop ends once the scene has changed, which avoids reading a bar that went with the
    // old scene, and the limit of ten ends it if the change does not come.
    for (int i = 0; i < 10 && world().activeScene().name == "MainMenu"; ++i) {
        fills.push_back(bar->fillAmount());
        app().frame();
    }
    EXPECT_EQ(world().activeScene().name, "Logo");
    // Each frame's step shows the progress of the loads before it: 0, 0, then 2 × 1/5 and 2 × 2/5, then full
    // from half way on.
    ASSERT_GE(fills.size(), 5u);
    EXPECT_FLOAT_EQ(fills[0], 0);
    EXPECT_FLOAT_EQ(fills[1], 0);
    EXPECT_NEAR(fills[2], 0.4f, 1e-5);
    EXPECT_NEAR(fills[3], 0.8f, 1e-5);
    EXPECT_FLOAT_EQ(fills[4], 1);
}

TEST_F(Screens, LoadingWithoutSoundManagerOrScreenGoesOn) {
    engine::LogCapture log;
    // This loader has no screen or bar assigned, and the test sets up no sound manager. The
    // missing music fade is logged as an error, but the scene must still change.
    auto& loader = world().createObject("Loader").add<game::LoadingScene>();
    loader.LoadScene("Logo");
    app().frames(6);
    EXPECT_EQ(world().activeScene().name, "Logo");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "LoadingScene: the music is not faded out"));
}

TEST_F(Screens, LoadingAnUnknownSceneClosesTheScreen) {
    world().loadNow("MainMenu");
    auto loader = world().findFirst<game::LoadingScene>();
    engine::LogCapture log;
    loader->LoadScene("NoSuchScene");
    app().frames(8);
    EXPECT_EQ(world().activeScene().name, "MainMenu");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'NoSuchScene' did not load"));
    // The screen opened for the load has to close again after the failure, or it would stay over
    // the menu that is still active.
    EXPECT_FALSE(loader->LoadingScreen->activeInTree());
}

TEST_F(Screens, PanelFocusesItsFirstWidgetAgainInRealTime) {
    engine::Object& panel = world().createObject("Panel");
    // Kept inactive until firstSelected is set, because the focus is taken at the moment the panel
    // becomes active.
    panel.setOwnActive(false);
    engine::Object& first = world().createObject("First", &panel);
    first.add<engine::Button>();
    engine::Object& other = world().createObject("Other");
    other.add<engine::Button>();
    auto& focus = panel.add<game::DefaultSelectedBtnPanel>();
    focus.firstSelected = &first;

    // With the time scale at 0 a delay in scaled time would not run out, so the second focusing
    // has to count real time.
    app().clock().setTimeScale(0); // the pause menu
    panel.setOwnActive(true);
    EXPECT_EQ(ui().selected(), &first);
    ui().select(&other);
    // The selection made by hand still holds after three frames and is taken back by the eighth,
    // so the delayed focusing falls between these two checks.
    app().frames(3);
    EXPECT_EQ(ui().selected(), &other);
    app().frames(5);
    EXPECT_EQ(ui().selected(), &first);

    focus.ForceSelec(&other);
    EXPECT_EQ(ui().selected(), &other);
    // Despite its name this call selects firstSelected at once: no frame runs before the check.
    focus.DelayCurrentSelect();
    EXPECT_EQ(ui().selected(), &first);
}

TEST_F(Screens, FocusLandsOnTheFirstButtonBelow) {
    engine::Object& row = world().createObject("Row");
    // The row stays inactive while it is built, so that enabling it finds the whole tree in place.
    row.setOwnActive(false);
    row.add<engine::Button>(); // its own button is not below it
    engine::Object& holder = world().createObject("Holder", &row);
    engine::Object& button = world().createObject("Button", &holder);
    button.add<engine::Button>();
    // A direct child, and so nearer to the row than Button, which sits below Holder. Button must
    // still win, so the search goes down each branch before moving to the next sibling.
    world().createObject("Second", &row).add<engine::Button>();
    row.add<game::FocusBtnSkipLineOnEnable>();
    row.setOwnActive(true);
    EXPECT_EQ(ui().selected(), &button);
}

TEST_F(Screens, BlinkingButtonPulses) {
    const std::string json = R"({"name": "Blink", "components": [
        {"type": "Button"}, {"type": "CanvasAlpha", "fields": {"alpha": 1}},
        {"type": "FadeCanvas", "fields": {"fadeInDuration": 1, "fadeOutDuration": 1}}, {"type": "BlinkBtn"}]})";
    engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json));
    auto* group = o->get<engine::CanvasAlpha>();
    app().frame();
    EXPECT_EQ(ui().selected(), o);
    // From 1 at a rate of 1 per second, 0.45 s leads to 0.55. The tolerance of 0.03 covers a
    // little under two frames.
    app().runFor(0.45);
    EXPECT_NEAR(group->alpha, 0.55f, 0.03f); // fading out
    // Had the fade-out simply gone on, alpha would be near 0.05 by now; a value above 0.5 shows
    // that it turned round on the way.
    app().runFor(0.5);
    EXPECT_GT(group->alpha, 0.5f); // fading in again, never reaching 0
}

TEST_F(Screens, DisablingRestoresButtonAndSliderScales) {
    engine::Object& menu = world().createObject("Menu");
    engine::Object& button = world().createObject("Button", &menu);
    button.add<engine::Button>();
    engine::Object& slider = world().createObject("Slider", &menu);
    slider.add<engine::Slider>();
    engine::Object& off = world().createObject("Off", &menu);
    off.add<engine::Button>();
    for (engine::Object* o : {&button, &slider, &off})
        o->setLocalScale({1.2f, 1.2f, 1});
    // Switched off before the menu's component is added and the menu is closed. An inactive button
    // is passed over, so this one keeps its scale of 1.2.
    off.setOwnActive(false);
    menu.add<game::RestoreScaleBtns>();
    menu.setOwnActive(false);
    EXPECT_EQ(button.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(slider.localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(off.localScale(), (engine::Vec3{1.2f, 1.2f, 1}));
}

// Hidden and Shown loop until their flag is set, first show and then hide. Leaving waits for no
// flag: it goes on to Gone by exit time and carries the hook by name, so that name must match the
// one the game registers.
const char* kTitleController = R"({"name": "Title",
  "parameters": [{"name": "show", "type": "bool"}, {"name": "hide", "type": "bool"}],
  "layers": [{"name": "Base", "default": "Hidden", "states": [
    {"name": "Hidden", "length": 1, "loop": true, "transitions": [{"to": "Shown", "conditions": [{"param": "show", "op": "true"}]}]},
    {"name": "Shown", "length": 1, "loop": true, "transitions": [{"to": "Leaving", "conditions": [{"param": "hide", "op": "true"}]}]},
    {"name": "Leaving", "length": 0.5, "hooks": ["titleanimationBehave"], "transitions": [{"to": "Gone", "exitTime": 1.0}]},
    {"name": "Gone", "length": 1, "loop": true}]}]})";

TEST_F(Screens, TitleCardShowsHidesAndGoes) {
    engine::Object& card = world().createObject("Card");
    auto& animator = card.add<engine::StateAnimator>();
    animator.setController(engine::AnimController::fromJson(kTitleController));
    card.add<game::TitleAnimation>();
    // The card is destroyed during the last run, so the check goes through a Ref, which turns
    // false then. The plain references card and animator must not be used after that.
    engine::Ref<engine::Object> ref(&card);
    // The checks bracket the card's timing: show is still off at 0.1 s, on by 0.3 s, replaced by
    // hide by 2.1 s, and the card is gone by 3.1 s.
    app().runFor(0.1);
    EXPECT_FALSE(animator.getBoolParam("show"));
    app().runFor(0.2);
    EXPECT_TRUE(animator.getBoolParam("show"));
    app().runFor(1.8);
    EXPECT_FALSE(animator.getBoolParam("show"));
    EXPECT_TRUE(animator.getBoolParam("hide"));
    app().runFor(1.0);
    EXPECT_FALSE(ref);
}

TEST_F(Screens, TitleEnablerFollowsItsOwnState) {
    const std::string json = R"({"name": "Enabler", "children": [{"name": "Title", "active": false}],
        "components": [{"type": "TitleEnabler", "fields": {"titleObject": {"ref": "Enabler/Title"}}}]})";
    engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json));
    engine::Object* title = o->findChild("Title");
    // The template has the title inactive, so it is the enabler that turned it on, and it did so
    // during instantiation, before a frame ran.
    EXPECT_TRUE(title->ownActive());
    o->get<game::TitleEnabler>()->setEnabled(false);
    EXPECT_FALSE(title->ownActive());

    // The capture has to exist before the component is added, because the warning is logged during
    // add().
    engine::LogCapture log;
    world().createObject("Bare").add<game::TitleEnabler>();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Title object is not assigned in the inspector."));
}

// The logo's language start: a stored code, none stored, one already set this run, one not of the game.
TEST_F(Screens, LogoLanguageStart) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        std::optional<std::string> already;
        std::string expectLang;
        std::string expectStart;
    };
    // A language already set this run comes before the stored one, and the stored one before the
    // component's own currentLang. A stored code that the game does not have counts as none, so
    // "../ENG" ends in ZHO.
    const Case cases[] = {
        {"stored Spanish", "ESP", std::nullopt, "ESP", "Empezar"},
        {"nothing stored", std::nullopt, std::nullopt, "ZHO", "开始"},
        {"already set this run", "ESP", "CAT", "CAT", "Comença"},
        {"stored code not of the game", "../ENG", std::nullopt, "ZHO", "开始"},
    };
    for (const Case& c : cases) {
        G::resetToDefaults();
        // Clearing comes before the case's own value is written; the other way round would wipe
        // it. Without it, the ESP of the first row would still be stored in the second, which
        // expects nothing there.
        prefs().clear();
        if (c.stored) prefs().writeString("currentLang", *c.stored);
        G::lang = c.already;
        world().loadNow("MainMenu"); // a fresh scene each time
        game::XMLReader& reader = *world().findFirst<game::XMLReader>();
        auto& logo = world().createObject("LogoStart").add<game::LogoLoadLang>();
        // The fallback differs from both the stored ESP and the preset CAT, so the result tells
        // which source was used.
        logo.currentLang = "ZHO";
        logo.LangStart();
        EXPECT_EQ(G::lang, c.expectLang) << c.what;
        EXPECT_EQ(reader.CurrentLanguage, c.expectLang) << c.what;
        // No frame runs after LangStart(), so the label must already have been rewritten within
        // that call.
        auto* label = world().findByName("BtnStart")->get<engine::TextView>();
        EXPECT_EQ(label->text(), c.expectStart) << c.what;
    }
}

TEST_F(Screens, VersionLabel) {
    app().platform().version = "2.3.1";
    engine::Object& o = world().createObject("Version");
    auto& text = o.add<engine::TextView>();
    auto& label = o.add<game::VersionTXT>();
    label.versionText = text;
    // The label is written during a frame, not when the component is added, which is why
    // versionText can be assigned after add().
    app().frame();
    EXPECT_EQ(text.text(), "Version: 2.3.1");

    // Set before the second label runs its first frame, so that this one gets the demo prefix.
    G::isDemo = true;
    engine::Object& demo = world().createObject("DemoVersion");
    auto& demoText = demo.add<engine::TextView>();
    demo.add<game::VersionTXT>().versionText = demoText;
    engine::LogCapture log;
    // This label has no text widget. It must log an error and leave the demo label in the same
    // frame unaffected.
    world().createObject("Unset").add<game::VersionTXT>();
    app().frame();
    EXPECT_EQ(demoText.text(), "Demo Version: 2.3.1");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the version text widget is not assigned"));
}

// The shipped logo scene binds its pieces to one another.
TEST_F(Screens, ShippedLogoSceneIsWired) {
    // No frame runs after loading, so the checks see the scene as its data sets it up.
    world().loadNow("Logo");
    auto lang = world().findFirst<game::LogoLoadLang>();
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->currentLang, "ENG");
    EXPECT_TRUE(lang->xmlreader);
    EXPECT_TRUE(lang->langC);
    auto cueue = world().findFirst<game::LogosCueue>();
    ASSERT_TRUE(cueue);
    EXPECT_TRUE(cueue->gamePadAnimator);
    EXPECT_EQ(cueue->TxtGamePad->name(), "TxtGamePad");
    EXPECT_EQ(cueue->TxtRecommend->name(), "TxtRecommend");
    // Must be off in the shipped scene: with it on, StartGamePadRecomend() wipes the stored
    // preferences, the player's language among them.
    EXPECT_FALSE(cueue->DeletePrefs);
    EXPECT_FALSE(cueue->TxtGamePad->activeInTree());
    auto version = world().findFirst<game::VersionTXT>();
    EXPECT_TRUE(version->versionText);
    EXPECT_TRUE(world().findFirst<game::LogoWaitToFadeOut>());
    EXPECT_EQ(cueue->TxtRecommend->get<game::Translate>()->msgParam, "L_Recommend");
}

TEST_F(Screens, GamepadRecommendationCanWipeThePreferences) {
    // Something has to be stored first, or the check for an empty store would pass without a wipe.
    prefs().writeString("currentLang", "ESP");
    const std::string json = R"({"name": "Cueue", "children": [{"name": "Txt", "active": false}],
        "components": [{"type": "LogosCueue", "fields": {"TxtGamePad": {"ref": "Cueue/Txt"}, "DeletePrefs": true}}]})";
    engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json));
    o->get<game::LogosCueue>()->StartGamePadRecomend();
    EXPECT_TRUE(o->findChild("Txt")->ownActive());
    EXPECT_FALSE(prefs().contains("currentLang"));
}

} // namespace
