// The small pieces the shipped menus, the tutorial and the last map carry beside their segments' way:
// each is met in its shipped scene, with the hero or the objects moved there, and does what it is for.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/hazards/giant_rock_tuto.hpp"
#include "game/level/pickups/get_the_book.hpp"
#include "game/level/pickups/holy_pick_up.hpp"
#include "game/level/pickups/holy_pick_up2.hpp"
#include "game/level/pickups/weapon_collected.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/menus/screens/title_animation.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class PlacedObjects : public gamekit::GameTest {
protected:
    // "A/B/C": the object named A, then its children by name.
    engine::Object& named(const std::string& path) {
        size_t from = 0;
        size_t slash = path.find('/');
        engine::Object* o = world().findByName(path.substr(0, slash));
        while (o && slash != std::string::npos) {
            from = slash + 1;
            slash = path.find('/', from);
            o = o->findChild(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        }
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // The hero stands with his feet on ground whose top is at `groundTop`.
    void heroAt(float x, float groundTop) {
        auto hero = world().findFirst<game::PlayerOneScript>();
        ASSERT_TRUE(hero);
        hero->object().setPosition({x, groundTop + 0.45f, 0});
        if (auto* body = hero->object().get<engine::Body>()) body->setVelocity({0, 0});
    }
    std::string textOf(const std::string& path) { return named(path).get<engine::TextView>()->text(); }
};

TEST_F(PlacedObjects, EachMapsTitleCardTypesItsNameAndThenGoes) {
    const struct {
        const char* scene;
        const char* title;
    } cases[] = {{"Tutorial", "Tutorial"}, {"Map09", "The Last Tower"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        engine::LogCapture log;
        world().loadNow(c.scene);
        runSeconds(0.2);
        // Typed one character at a time.
        const std::string early = textOf("CanvasTitle/Title/Text");
        EXPECT_LT(early.size(), std::string(c.title).size());
        runSeconds(1.2);
        EXPECT_EQ(textOf("CanvasTitle/Title/Text"), c.title);
        EXPECT_TRUE(world().findFirst<game::TitleAnimation>());
        // Hidden two seconds in; its hide state's end removes the card.
        runSeconds(1.5);
        EXPECT_FALSE(world().findFirst<game::TitleAnimation>(true));
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
}

TEST_F(PlacedObjects, TheTutorialBoxOnItsMarkChangesTheBoardAndPastItGoesBack) {
    world().loadNow("Tutorial");
    runSeconds(0.5);
    const std::string before = textOf("BoxBoard/Sign/Text");
    EXPECT_FALSE(before.empty());
    // The sign hangs half a unit below its post.
    EXPECT_NEAR(named("BoxBoard/Sign").position().y, named("BoxBoard").position().y - 0.5f, 1e-4);
    engine::Object& box = named("TheBox");
    const engine::Vec3 start = box.position();
    box.setPosition(named("BoxGoal").position());
    runFrames(5);
    const std::string after = textOf("BoxBoard/Sign/Text");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, "Well hauled! That is where it belongs.");
    box.setPosition(named("BoxReturn").position());
    runFrames(3);
    EXPECT_GT(box.position().x, start.x + 5);
    runSeconds(0.6);
    EXPECT_NEAR(box.position().x, start.x, 0.05);
}

TEST_F(PlacedObjects, TheHolyLightsGoWhenTheirGlowIsOver) {
    world().loadNow("Tutorial");
    runSeconds(0.2);
    heroAt(named("HolyLight").position().x, 0);
    runFrames(3);
    auto light = world().findFirst<game::HolyPickUp2>();
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->activated);
    runSeconds(1);
    EXPECT_FALSE(world().findFirst<game::HolyPickUp2>());
    // The shrine nobody touched stands.
    ASSERT_TRUE(world().findFirst<game::HolyPickUp>());
    heroAt(named("HolyShrine").position().x, 0);
    runSeconds(1.2);
    EXPECT_FALSE(world().findFirst<game::HolyPickUp>());
    EXPECT_EQ(world().findByName("HolyShrine"), nullptr);
}

TEST_F(PlacedObjects, TheTutorialRockBurstsOnItsImpactShowsTheBowHintAndHandsOutABow) {
    world().loadNow("Tutorial");
    runSeconds(0.2);
    auto rock = world().findFirst<game::GiantRockTuto>();
    ASSERT_TRUE(rock);
    auto* hint = named("BowHint").get<game::FadeCanvas>();
    EXPECT_FALSE(hint->fadeIn);
    rock->object().get<engine::Body>()->setVelocity({9, 0});
    runSeconds(1.5);
    EXPECT_TRUE(hint->fadeIn || named("BowHint").get<engine::CanvasAlpha>()->alpha > 0.5f);
    // The tutorial's own plunger pickups lie at their dispenser by the start; this one is the rock's.
    const float dispenserX = named("BowDispenser").position().x;
    int atDispenser = 0;
    for (game::WeaponCollected* w : world().findAll<game::WeaponCollected>())
        if (w->plunger && std::abs(w->object().position().x - dispenserX) < 1e-3) ++atDispenser;
    EXPECT_EQ(atDispenser, 1);
    // The burst rock fades away.
    runSeconds(2.5);
    EXPECT_FALSE(world().findFirst<game::GiantRockTuto>(true));
}

TEST_F(PlacedObjects, TheBookshelfLetsABookGoThatTheHeroTakesAMomentLater) {
    world().loadNow("Map09");
    runSeconds(0.2);
    engine::LogCapture log;
    heroAt(named("Bookshelf").position().x, 5);
    runFrames(3);
    auto shelf = world().findFirst<game::GetTheBook>();
    ASSERT_TRUE(shelf);
    EXPECT_FALSE(shelf->firstTime);
    EXPECT_EQ(named("Bookshelf").get<engine::SpriteView>()->sprite, shelf->bookshelfEmpty);
    ASSERT_TRUE(shelf->tmp);
    auto* pickup = shelf->tmp->findInChildren<engine::CircleCollider>(true);
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->enabled());
    EXPECT_FALSE(log.contains("Map09: the book is taken; its conversation waits"));
    runSeconds(1.2);
    EXPECT_TRUE(pickup->enabled());
    EXPECT_TRUE(log.contains("Map09: the book is taken; its conversation waits"));
    // The book's talk is awake now: the shelf's own talk starts at its second line from here on.
    runFrames(2);
    auto* shelfTalk = named("ShelfTalk").get<game::SpeakDetector>();
    EXPECT_TRUE(shelfTalk->dependingOn);
}

TEST_F(PlacedObjects, TheEndOfDemoCloseButtonPulsesAndClosingSwitchesThePanelOff) {
    G::endDemo = true;
    G::tutorialIsDone = true;
    engine::LogCapture log;
    world().loadNow("MainMenu");
    runSeconds(0.6);
    engine::Object* close = world().findByName("BtnCloseDemoAdv");
    ASSERT_NE(close, nullptr);
    // The close button pulses: its group's alpha moves while it waits.
    float low = 1;
    for (int i = 0; i < 90; ++i) {
        runFrames(1);
        low = std::min(low, close->get<engine::CanvasAlpha>()->alpha);
    }
    EXPECT_LT(low, 0.9f);
    close->get<engine::Button>()->press();
    runSeconds(0.6);
    // Leaving the closing state hid the panel.
    EXPECT_EQ(world().findByName("PanelEndDemo"), nullptr);
    runSeconds(1.2);
    EXPECT_FALSE(G::endDemo);
    EXPECT_NE(world().findByName("CanvasMain"), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

} // namespace
