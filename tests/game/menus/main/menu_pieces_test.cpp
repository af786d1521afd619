// The main menu's smaller pieces on the shipped scene: the selected button's growth and pulse (also while
// the game stands still), the scale-in of the opening, the end-of-demo canvas and the link buttons.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/ui.hpp"
#include "game/menus/main/demo_links.hpp"
#include "game/menus/main/selected_main_menu.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class MenuPieces : public gametest::TextTest {
public:
    void open() {
        G::tutorialIsDone = true;
        world().loadNow("MainMenu");
        app().frame();
        G::tutorialIsDone = true;
    }
    engine::Object& named(const char* name) { return *world().findByName(name); }
    float scaleOf(const char* holder) { return named(holder).localScale().x; }
    engine::Object* hidden(const char* root) {
        for (engine::Object* o : world().roots())
            if (o->name() == root) return o;
        return nullptr;
    }
};

TEST_F(MenuPieces, OpeningScalesEachHolderUpToOneThenDownToItsRestingSize) {
    open();
    engine::LogCapture log;
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        app().frame();
        peak = std::max(peak, scaleOf("HolderQuit"));
    }
    EXPECT_FLOAT_EQ(peak, 1.0f);
    app().runFor(1.0);
    // The selected ones are the highlight's: tutorial first, then start.
    for (const char* h : {"HolderOptions", "HolderQuit"})
        EXPECT_FLOAT_EQ(scaleOf(h), 0.7f) << h;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(MenuPieces, SelectedButtonGrowsAndPulsesAlsoWhileTheGameStandsStill) {
    struct Case {
        const char* what;
        double timeScale;
    };
    const Case cases[] = {{"game time running", 1.0}, {"game time stopped", 0.0}};
    for (const Case& c : cases) {
        SetUp();
        open();
        app().runFor(2.1); // opening done, start selected and at full size
        app().clock().setTimeScale(c.timeScale);
        app().frame();
        engine::Ui& ui = app().module<engine::Ui>();
        ui.select(&named("BtnQuit"));
        // The shipped transition lasts half a second; the deselected start shrinks back meanwhile.
        app().frames(33);
        EXPECT_NEAR(scaleOf("HolderQuit"), 1.0f, 0.06f) << c.what;
        EXPECT_NEAR(scaleOf("HolderStart"), 0.7f, 1e-4) << c.what;
        float low = 2, high = 0;
        for (int i = 0; i < 240; ++i) {
            app().frame();
            low = std::min(low, scaleOf("HolderQuit"));
            high = std::max(high, scaleOf("HolderQuit"));
        }
        // 1 ± 0.05, a period of about 3.14 s.
        EXPECT_NEAR(low, 0.95f, 0.01f) << c.what;
        EXPECT_NEAR(high, 1.05f, 0.01f) << c.what;
        // A disabled highlight drops to its small size at once.
        named("BtnQuit").get<game::SelectedMainMenu>()->setEnabled(false);
        EXPECT_FLOAT_EQ(scaleOf("HolderQuit"), 0.7f) << c.what;
        app_.reset();
        TearDown();
    }
}

TEST_F(MenuPieces, EndOfDemoShowsFirstAndClosingItOpensTheMenu) {
    G::endDemo = true;
    engine::LogCapture log;
    open();
    EXPECT_EQ(hidden("CanvasMain")->ownActive(), false);
    ASSERT_TRUE(world().findByName("CanvasDemo"));
    app().runFor(0.6);
    EXPECT_EQ(app().module<engine::Ui>().selected(), world().findByName("BtnCloseDemoAdv"));
    world().findByName("BtnCloseDemoAdv")->get<engine::Button>()->press();
    app().runFor(1.1);
    EXPECT_FALSE(G::endDemo);
    EXPECT_FALSE(world().findByName("CanvasDemo"));
    EXPECT_FLOAT_EQ(hidden("CanvasDemo")->get<engine::CanvasAlpha>()->alpha, 0.0f);
    ASSERT_TRUE(world().findByName("CanvasMain"));
    // The menu opens as usual: locked for two seconds, then start is selected.
    EXPECT_EQ(world().findByName("BtnStart")->get<engine::Button>()->navigationMode, engine::NavigationMode::None);
    app().runFor(2.1);
    EXPECT_EQ(app().module<engine::Ui>().selected(), world().findByName("BtnStart"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(MenuPieces, LinkButtonsOpenTheFixedAddressesOnly) {
    G::endDemo = true;
    open();
    const struct {
        const char* button;
        std::string_view address;
    } cases[] = {{"BtnPhoneStore", game::DemoLinks::kPhoneStorePage},
                 {"BtnIndieStore", game::DemoLinks::kIndieStorePage},
                 {"BtnPcStore", game::DemoLinks::kPcStorePage},
                 {"BtnChatInvite", game::DemoLinks::kChatInvite}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        world().findByName(c.button)->get<engine::Button>()->press();
        ASSERT_FALSE(app().platform().openedAddresses.empty()) << c.button;
        EXPECT_EQ(app().platform().openedAddresses.back(), c.address) << c.button;
        EXPECT_TRUE(log.contains("open address: " + std::string(c.address))) << c.button;
    }
    EXPECT_EQ(app().platform().openedAddresses.size(), 4u);
}

} // namespace
