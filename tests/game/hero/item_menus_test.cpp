// The item menus on the shipped Map02 and its menu canvases: the radial menu's sectors, the list menu's
// row navigation, which buttons each menu offers, tap against hold of the item inputs, and the pause
// input's presses by scene and with an item menu or a control-settings panel open.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/action_event.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/dynamic_button_navigation.hpp"
#include "game/hero/weapons/item_manager.hpp"
#include "game/hero/weapons/item_manager_radial.hpp"
#include "game/hero/weapons/prevent_statue_here.hpp"
#include "game/hero/weapons/radial_menu_navigation.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using engine::ActionPhase;

// Plays the shipped scene with no input, running the steps at their frames.
void play(const std::string& scene, int frames, std::map<uint64_t, std::function<void(app::PlaySession&)>> steps) {
    // The steps are keyed by the session's frame count, so a step whose frame lies beyond `frames`
    // would not run. The session lives only inside this call: tests copy what they need into
    // locals during a step and compare afterwards.
    gamekit::Segment segment{.scene = scene, .frames = frames, .name = "item-menus-" + scene};
    gamekit::SegmentRun run = gamekit::playSegment(segment, [&](app::PlaySession& session, const auto&) {
        auto it = steps.find(session.frameCount());
        if (it != steps.end()) it->second(session);
    });
    // An expectation and not an assertion, so the saves are still removed and the globals still
    // reset when the scene failed to start.
    EXPECT_TRUE(run.started) << scene;
    gamekit::removeSegmentSaves(segment);
    // The game's globals are static and outlive the session. Without this, a sword or an open-menu
    // flag set by one case would leak into the next.
    G::resetToDefaults();
}

// The tests call the controller's input handlers directly with this event. Only the phase is
// filled in; the other fields keep their defaults.
engine::ActionEvent event(ActionPhase phase) {
    engine::ActionEvent e;
    e.phase = phase;
    return e;
}

// The scene must hold a PlayersController, as the result is dereferenced without a check.
game::PlayersController& controller(app::PlaySession& s) {
    return *s.world().findFirst<game::PlayersController>();
}

engine::Object& canvasObject(app::PlaySession& s, const char* name) {
    return *s.world().findByName(name);
}

// Shows exactly the named buttons of a menu canvas.
void showOnly(engine::Object& canvas, const std::vector<std::string>& names) {
    // Looks at direct children only and hides whatever is not named, buttons or not. A name with
    // no matching child is ignored, and an empty list hides them all.
    for (int i = 0; i < canvas.numChildren(); ++i) {
        engine::Object* child = canvas.child(i);
        bool shown = false;
        for (const std::string& n : names)
            shown = shown || child->name() == n;
        child->setOwnActive(shown);
    }
}

// Gives an empty string when nothing is selected, which the cases use as their expected value for
// that.
std::string selectedName(app::PlaySession& s) {
    engine::Object* o = s.app().module<engine::Ui>().selected();
    return o ? o->name() : "";
}

TEST(ItemMenus, TheRadialSectorsGiveTheirButtonAndPlacesThreeAndFourShareOne) {
    // The shipped radial menu: nine buttons clockwise from the left, 40 degrees each; places 3 and 4
    // (torch and lantern) are one sector from 120 to 200 degrees.
    struct Case {
        float angle;
        std::vector<std::string> shown;
        int expected;
    };
    const std::vector<std::string> all = {"BtnGrab",    "BtnSword", "BtnBow",    "BtnTorch",   "BtnLantern",
                                          "BtnPlunger", "BtnBomb",  "BtnHammer", "BtnEpStatue"};
    // A sector includes its lower bound: 39.9 is still place 0 and 40 is place 1. In the shared
    // sector 170 / 40 would give place 4, yet the torch at 3 wins when both are shown. A hidden
    // button gives -1 with no fallback to a neighbour, and 360 stays in the last sector instead of
    // wrapping to 0.
    const std::vector<Case> cases = {
        {0, all, 0},
        {39.9f, all, 0},
        {40, all, 1},
        {90, all, 2},
        {130, {"BtnTorch"}, 3},
        {130, {"BtnLantern"}, 4},
        {170, {"BtnTorch", "BtnLantern"}, 3},
        {190, {"BtnLantern"}, 4},
        {170, {"BtnGrab"}, -1},
        {210, all, 5},
        {270, all, 6},
        {359.9f, all, 8},
        {360, all, 8},
        {90, {"BtnSword"}, -1},
    };
    // The work is done at frame 10, when the scene has been running for a while. An assertion in a
    // step leaves only that step; the segment plays on to its end.
    play("Map02", 12, {{10, [&](app::PlaySession& s) {
                            engine::Object& canvas = canvasObject(s, "CanvasItemsRadial");
                            auto* nav = canvas.get<game::RadialMenuNavigation>();
                            ASSERT_NE(nav, nullptr);
                            ASSERT_EQ(nav->radialButtons.size(), 9u);
                            for (const Case& c : cases) {
                                // Sets every child anew, so no case depends on what the one before
                                // left visible.
                                showOnly(canvas, c.shown);
                                EXPECT_EQ(nav->GetActiveButtonIndexFromAngle(c.angle), c.expected)
                                    << c.angle << " degrees, " << c.shown.size() << " shown";
                            }
                        }}});
}

TEST(ItemMenus, TheStickSelectsTheButtonOfItsSectorOnlyPastTheThreshold) {
    struct Case {
        engine::Vec2 stick;
        std::string selected;
    };
    // Angles run clockwise from the left, so up is 90 degrees (place 2, the bow) and down is 270
    // (place 6, the bomb). The last stick points 11.3 degrees above the right, which is 168.7 and
    // falls in the shared sector.
    const std::vector<Case> cases = {
        {{0, 1}, "BtnBow"},      // up
        {{-1, 0}, "BtnGrab"},    // left
        {{0, -1}, "BtnBomb"},    // down
        {{0.3f, 0.3f}, ""},      // inside the threshold: nothing
        {{1, 0.2f}, "BtnTorch"}, // right and a little up: the shared sector, torch shown
    };
    for (const Case& c : cases) {
        // A start value no case expects, so a step that never ran cannot pass for "nothing
        // selected".
        std::string selected = "unset";
        play("Map02", 14,
             {{10,
               [&](app::PlaySession& s) {
                   engine::Object& canvas = canvasObject(s, "CanvasItemsRadial");
                   for (int i = 0; i < canvas.numChildren(); ++i)
                       canvas.child(i)->setOwnActive(true);
                   // With the lantern hidden, the torch is the only button the shared sector can
                   // give.
                   canvas.findChild("BtnLantern")->setOwnActive(false);
                   // A selection left over from before would hide the case in which the stick
                   // selects nothing.
                   s.app().module<engine::Ui>().clearSelection();
                   canvas.get<game::RadialMenuNavigation>()->OnRightStickMoved(c.stick);
               }},
              {12, [&](app::PlaySession& s) { selected = selectedName(s); }}});
        EXPECT_EQ(selected, c.selected) << c.stick.x << ", " << c.stick.y;
    }
}

TEST(ItemMenus, TheClosestUsableButtonWinsWithTheLowerIndexOnATie) {
    struct Case {
        std::vector<int> usable; // places of the lower row shown and interactive
        int index;
        int closest, previous, next;
    };
    // The search does not wrap round the row: from place 3 with only 0 usable there is no next,
    // and from place 0 with only 3 usable there is no previous. From place 2 with 1 and 3 usable
    // both are one step away, and 1 wins.
    const std::vector<Case> cases = {
        {{0, 2}, 1, 0, 0, 2}, // a tie: the lower index
        {{1, 3}, 2, 1, 1, 3}, {{3}, 0, 3, -1, 3},  {{0}, 3, 0, 0, -1},
        {{}, 1, -1, -1, -1},  {{2}, 2, 2, -1, -1}, // itself is the closest; previous and next exclude it
    };
    play("Map02", 12, {{10, [&](app::PlaySession& s) {
                            auto* nav = canvasObject(s, "CanvasItemsMenu").get<game::DynamicButtonNavigation>();
                            ASSERT_NE(nav, nullptr);
                            const auto& row = nav->lowerRowButtons;
                            ASSERT_EQ(row.size(), 4u);
                            // Turns a button back into its place in the row. A null result matches
                            // no entry and becomes -1, the value the cases use for "none".
                            auto place = [&](engine::Button* b) {
                                for (size_t i = 0; i < row.size(); ++i)
                                    if (row[i].get() == b) return static_cast<int>(i);
                                return -1;
                            };
                            for (const Case& c : cases) {
                                // Sets all four places for every case, on or off, so the previous
                                // case leaves no trace.
                                for (size_t i = 0; i < row.size(); ++i) {
                                    bool on = false;
                                    for (int u : c.usable)
                                        on = on || u == static_cast<int>(i);
                                    row[i]->object().setOwnActive(on);
                                }
                                using D = game::DynamicButtonNavigation;
                                EXPECT_EQ(place(D::FindClosestActiveButton(row, c.index)), c.closest) << c.index;
                                EXPECT_EQ(place(D::FindPreviousActiveButton(row, c.index)), c.previous) << c.index;
                                EXPECT_EQ(place(D::FindNextActiveButton(row, c.index)), c.next) << c.index;
                            }
                        }}});
}

TEST(ItemMenus, EachMenuOffersTheItemsTheHeroCanTakeNow) {
    struct Case {
        const char* what;
        std::function<void()> own;
        std::vector<std::string> list, radial;
    };
    // The two menus differ on ammunition: a bow without arrows stays in the list but is left out
    // of the radial menu. Owning the lamp hides the torch in both. The names follow the order of
    // the canvas children, because that is how they are collected.
    const std::vector<Case> cases = {
        {"nothing owned", [] {}, {"BtnGrab"}, {"BtnGrab"}},
        {"the bow with no arrows left",
         [] {
             G::hasBow = true;
             G::arrowsCount = 0;
             G::plungerCount = 2;
         },
         {"BtnGrab", "BtnBow", "BtnPlunger"},
         {"BtnGrab", "BtnPlunger"}},
        {"the torch and then the lamp",
         [] {
             G::hasSword = true;
             G::hasTorch = true;
             G::hasLamp = true;
         },
         {"BtnGrab", "BtnSword", "BtnLantern"},
         {"BtnGrab", "BtnSword", "BtnLantern"}},
        {"the statue", [] { G::hasEphemeral = true; }, {"BtnGrab", "BtnEpStatue"}, {"BtnGrab", "BtnEpStatue"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list, radial;
        // Uses activeInTree, so a button counts only if its canvas and all its parents are active
        // too.
        auto shown = [](engine::Object& canvas) {
            std::vector<std::string> out;
            for (int i = 0; i < canvas.numChildren(); ++i)
                if (canvas.child(i)->activeInTree()) out.push_back(canvas.child(i)->name());
            return out;
        };
        play("Map02", 14,
             {{10,
               [&](app::PlaySession& s) {
                   // Ownership is set before the menus open, so that the buttons they offer on
                   // opening reflect it.
                   c.own();
                   controller(s).MenuItemsEnableDisable(event(ActionPhase::Started));
                   controller(s).OpenRadialMenu();
               }},
              {12, [&](app::PlaySession& s) {
                   list = shown(canvasObject(s, "CanvasItemsMenu"));
                   radial = shown(canvasObject(s, "CanvasItemsRadial"));
               }}});
        EXPECT_EQ(list, c.list) << c.what;
        EXPECT_EQ(radial, c.radial) << c.what;
    }
}

TEST(ItemMenus, WithTheLampTheLanternTakesTheTorchsPlaceAndALampInHandSelectsNothing) {
    // The capture has to exist before the segment plays, since the warning is logged while the
    // menu opens.
    engine::LogCapture log;
    std::string selected;
    engine::Selectable* leftOfLantern = nullptr;
    engine::Button* hammer = nullptr;
    play("Map02", 14, {{10, [&](app::PlaySession& s) {
                            G::hasHammer = true;
                            G::hasLamp = true;
                            // This name is not among the weapon types the menu knows, so opening
                            // logs a warning and leaves the selection on the first button shown.
                            G::currentEquipedWeapon = "lamp";
                            // Cleared first, so the name read below can only come from opening the
                            // menu.
                            s.app().module<engine::Ui>().clearSelection();
                            controller(s).MenuItemsEnableDisable(event(ActionPhase::Started));
                            auto* nav = canvasObject(s, "CanvasItemsMenu").get<game::DynamicButtonNavigation>();
                            EXPECT_EQ(nav->lowerRowButtons[3], nav->BtnLamp);
                            // Only the hammer and the lamp are owned, so the link to the left has
                            // to skip the hidden statue place and land on the hammer.
                            leftOfLantern = nav->BtnLamp->navLeft.get();
                            hammer = canvasObject(s, "CanvasItemsMenu").findChild("BtnHammer")->get<engine::Button>();
                            selected = selectedName(s);
                        }}});
    EXPECT_TRUE(log.contains("Unknown weapon type: lamp"));
    EXPECT_EQ(selected, "BtnGrab") << "the first button shown stays selected";
    EXPECT_EQ(leftOfLantern, hammer) << "the statue place between them is hidden";
}

TEST(ItemMenus, ATapCyclesTheItemAndAHoldOpensTheRadialMenuInstead) {
    struct Case {
        int holdFrames; // at 60 frames a second
        bool opened;
        std::string inHand;
    };
    // With the sword in hand and three arrows for the bow, the next item is the bow, whose name in
    // hand is "arrows". The switch from tap to hold lies somewhere between 16 and 30 frames.
    const std::vector<Case> cases = {
        {6, false, "arrows"},  // 0.1 s: the next item after the sword
        {16, false, "arrows"}, // 0.27 s: still a tap
        {30, true, "sword"},   // 0.5 s: the menu opens on the sword, and the release takes it again
    };
    for (const Case& c : cases) {
        bool opened = false;
        std::string inHand;
        bool closedFlag = true;
        // The release falls on frame 10 + holdFrames, so the segment is lengthened by the same
        // amount to be sure to reach it.
        play("Map02", 40 + c.holdFrames,
             {{10,
               [&](app::PlaySession& s) {
                   G::hasSword = true;
                   G::hasBow = true;
                   G::arrowsCount = 3;
                   s.world().findFirst<game::WeaponController>()->SwordEquipped();
                   controller(s).NextWeapon(event(ActionPhase::Started));
               }},
              {static_cast<uint64_t>(10 + c.holdFrames), [&](app::PlaySession& s) {
                   // Read before the release is sent, because the release closes the menu and
                   // clears the flag.
                   opened = G::itemMenuRadialEnabled;
                   controller(s).NextWeapon(event(ActionPhase::Canceled));
                   inHand = G::currentEquipedWeapon.value_or("");
                   // Both the global flag and the controller's own must be down after the release;
                   // in the tap cases they were never raised.
                   closedFlag = !G::itemMenuRadialEnabled && !controller(s).isRadialMenuOpen;
               }}});
        EXPECT_EQ(opened, c.opened) << c.holdFrames;
        EXPECT_EQ(inHand, c.inHand) << c.holdFrames;
        EXPECT_TRUE(closedFlag) << c.holdFrames;
    }
}

TEST(ItemMenus, TheListMenuTogglesAndStaysShutOnTheTrolleyOrInThePauseMenu) {
    struct Case {
        const char* what;
        std::function<void()> before;
        int presses;
        bool open;
    };
    // The last two cases refuse to open at all: one press leaves both the canvas and the flag off.
    const std::vector<Case> cases = {
        {"one press opens", [] {}, 1, true},
        {"a second press closes", [] {}, 2, false},
        {"on the trolley", [] { G::playerOnTrolley = true; }, 1, false},
        {"in the pause menu", [] { G::inMenus = true; }, 1, false},
    };
    for (const Case& c : cases) {
        bool open = false, flag = false;
        play("Map02", 14, {{10, [&](app::PlaySession& s) {
                                c.before();
                                for (int i = 0; i < c.presses; ++i)
                                    controller(s).MenuItemsEnableDisable(event(ActionPhase::Started));
                                // The canvas and the global flag are read separately and must
                                // agree, since other code may go by either one.
                                open = controller(s).itemsMenuCanvas->enabled();
                                flag = G::itemMenuEnabled;
                            }}});
        EXPECT_EQ(open, c.open) << c.what;
        EXPECT_EQ(flag, c.open) << c.what;
    }
}

TEST(ItemMenus, ThePausePressByScene) {
    struct Case {
        const char* what;
        std::string scene;
        std::function<void(app::PlaySession&)> before;
        int presses;
        bool paused, countingSkip, listMenuOpen;
        // A scene to move to before the press; empty means staying in `scene`.
        std::string thenScene = "";
    };
    auto openList = [](app::PlaySession& s) { controller(s).MenuItemsEnableDisable(event(ActionPhase::Started)); };
    // The last two rows belong together: the first press pauses over the open list and leaves it
    // open, and the second resumes and closes the list as well.
    const std::vector<Case> cases = {
        {"a map", "Map02", [](app::PlaySession&) {}, 1, true, false, false},
        // The kept controller comes along when a run goes back to the main menu.
        {"the main menu opens nothing", "Map02", [](app::PlaySession&) {}, 1, false, false, false, "MainMenu"},
        {"the intro starts the skip", "Intro", [](app::PlaySession&) {}, 1, false, true, false},
        {"a control-settings panel goes back to the pause menu", "Map02",
         [](app::PlaySession&) { G::settingControlCanvasOpened = true; }, 1, true, false, false},
        {"with the item menu open it pauses", "Map02", openList, 1, true, false, true},
        {"and a second press closes both", "Map02", openList, 2, false, false, false},
    };
    for (const Case& c : cases) {
        bool paused = false, counting = false, listOpen = false;
        play(c.scene, 40,
             {{5,
               [&](app::PlaySession& s) {
                   // Loaded at frame 5 and pressed at frame 30, which gives the new scene 25
                   // frames to come up. The assertion in the later step confirms that it did.
                   if (!c.thenScene.empty()) s.world().load(c.thenScene);
               }},
              {30, [&](app::PlaySession& s) {
                   ASSERT_EQ(s.world().activeScene().name, c.thenScene.empty() ? c.scene : c.thenScene);
                   c.before(s);
                   for (int i = 0; i < c.presses; ++i)
                       controller(s).MenuSet(event(ActionPhase::Started));
                   // Read in the same step as the presses, so the values are those the handler
                   // itself set, before another frame runs.
                   paused = G::TimePaused;
                   counting = controller(s).countSkipIntroTimer;
                   listOpen = G::itemMenuEnabled;
               }}});
        EXPECT_EQ(paused, c.paused) << c.what;
        EXPECT_EQ(counting, c.countingSkip) << c.what;
        EXPECT_EQ(listOpen, c.listMenuOpen) << c.what;
    }
}

TEST(ItemMenus, ANoStatueZoneTakesTheStatueOutOfHandAndBansItsButtonUntilTheHeroLeaves) {
    // What one look at the game records. The defaults are the opposite of what is expected inside
    // the zone, so a step that did not run would fail there.
    struct Seen {
        bool banned = false;
        std::string inHand;
        bool interactive = true;
        engine::Color colour;
    };
    Seen inside, outside;
    // Shared by two steps: the one at frame 10 creates the zone and the one at frame 25 moves it
    // away.
    engine::Ref<engine::Object> zone;
    auto look = [](app::PlaySession& s) {
        engine::Object* statue = canvasObject(s, "CanvasItemsRadial").findChild("BtnEpStatue");
        return Seen{G::statueForbbiden, G::currentEquipedWeapon.value_or(""),
                    statue->get<engine::Button>()->interactive && statue->get<engine::Button>()->enabled(),
                    statue->get<engine::ImageView>()->colour};
    };
    play("Map02", 60,
         {{10,
           [&](app::PlaySession& s) {
               G::hasEphemeral = true;
               G::epStatueCount = 1;
               s.world().findFirst<game::WeaponController>()->EpStatueEquipped(0);
               // Makes sure the statue really was in hand; otherwise bare hands later would prove
               // nothing about the zone.
               ASSERT_EQ(G::currentEquipedWeapon.value_or(""), "EpStatue");
               // The radial menu opens before the zone exists, so the button has to change while
               // the menu is already showing.
               controller(s).OpenRadialMenu();
               engine::Object& o = s.world().createObject("NoStatueZone");
               o.setPosition(controller(s).GetPlayerOne()->position());
               auto& box = o.add<engine::BoxCollider>();
               box.setSize({3, 3});
               // A trigger, so the box detects the hero without pushing him out of it.
               box.setTrigger(true);
               o.add<game::PreventStatueHere>();
               zone = &o;
           }},
          {25,
           [&](app::PlaySession& s) {
               inside = look(s);
               // Moving the zone far away stands in for the hero walking out, and no input is
               // needed. The second look comes 15 frames later, when the physics has noticed.
               zone->setPosition({-100, -100, 0});
           }},
          {40, [&](app::PlaySession& s) { outside = look(s); }}});
    EXPECT_TRUE(inside.banned);
    EXPECT_EQ(inside.inHand, "pushngrab") << "bare hands";
    EXPECT_FALSE(inside.interactive);
    // The ban also shows as a half-transparent red on the button, and white has to return once the
    // zone is gone.
    EXPECT_EQ(inside.colour, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(outside.banned);
    EXPECT_TRUE(outside.interactive) << "the open menu follows the zone";
    EXPECT_EQ(outside.colour, engine::Color::white());
}

TEST(ItemMenus, TheListMenuFloatsOverTheHeroButNeverLeavesTheView) {
    struct Case {
        const char* what;
        // Measured in view sizes so the cases hold for any camera: 0.5 is exactly the edge. In a
        // view 20 units wide, 0.49 puts the hero 9.8 right of the centre, and a menu 4 wide could
        // go no further than 8.
        engine::Vec2 fromViewCentre; // where the hero stands, in view sizes from its centre
        bool atTarget;
    };
    const std::vector<Case> cases = {
        {"in the middle", {0, -0.2f}, true},
        {"at the top edge", {0, 0.45f}, false},
        {"at the right edge", {0.49f, 0}, false},
        {"past the left edge", {-0.8f, 0}, false},
    };
    for (const Case& c : cases) {
        engine::Vec3 placed, target;
        engine::Rect view;
        engine::Vec2 size;
        play("Map02", 14, {{10, [&](app::PlaySession& s) {
                                controller(s).MenuItemsEnableDisable(event(ActionPhase::Started));
                                auto* menu = canvasObject(s, "CanvasItemsMenu").get<game::ItemManager>();
                                const engine::Camera* camera = s.app().module<engine::CameraDriver>().mainCamera();
                                ASSERT_NE(camera, nullptr);
                                view = camera->viewRect();
                                const engine::Vec2 centre = (view.min + view.max) * 0.5f;
                                const engine::Vec2 extent = view.max - view.min;
                                engine::Object& stand = s.world().createObject("Stand");
                                stand.setPosition({centre.x + c.fromViewCentre.x * extent.x,
                                                   centre.y + c.fromViewCentre.y * extent.y, 0});
                                menu->player = &stand;
                                menu->ShowCanvasOnTopOfPlayer();
                                placed = menu->object().position();
                                // The menu's wanted place is two units above whoever it follows.
                                target = stand.position() + engine::Vec3{0, 2, 0};
                                size = {menu->canvasSize.x, menu->canvasSize.y};
                            }}});
        SCOPED_TRACE(c.what);
        // A menu of zero size would meet the edge checks too easily.
        EXPECT_GT(size.x, 0);
        // An exact comparison: a menu that fits must sit precisely on the target, and one that was
        // held back must differ on at least one axis.
        EXPECT_EQ(placed.x == target.x && placed.y == target.y, c.atTarget);
        // Half the size on either side of the centre has to stay within the view. The small
        // tolerance absorbs float rounding when the menu is pressed right against an edge.
        EXPECT_GE(placed.x - size.x / 2, view.min.x - 1e-3f);
        EXPECT_LE(placed.x + size.x / 2, view.max.x + 1e-3f);
        EXPECT_GE(placed.y - size.y / 2, view.min.y - 1e-3f);
        EXPECT_LE(placed.y + size.y / 2, view.max.y + 1e-3f);
    }
}

} // namespace
