// The save-slot hub as shipped (data/scenes/ChooseMenu.json): what its start finds in the slot files, the
// doors and labels that follow, which door leads where in which mode, and a slot lever switching slots.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/physics/box_collider.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/chain/lever_slots.hpp"
#include "game/flow/state/data_to_save.hpp"
#include "game/flow/state/save_system.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "tests/game/kit/text_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Writes save slots to disk, loads the hub scene and reads back doors, labels, globals and the
// scene a door starts loading. saveSlot has to come before enter, because the hub picks its slot
// from the files as it starts. The helpers look objects up afresh on each call, so they report the
// state of that moment. Slot choice, mode and lives are globals shared with the game code, so
// tests set them by hand or compare them directly. The table tests rebuild the application for
// each row with SetUp, app_.reset and TearDown.
class ChooseMenu : public gametest::TextTest {
public:
    // The map name goes into both the scene and the level field. The stream is a temporary that
    // closes at the end of its statement, so the file is complete on disk when this returns and
    // enter may follow at once.
    void saveSlot(int n, const std::string& map) {
        game::DataToSave d = game::DataToSave::blank();
        d.scene.name = map;
        d.level = map;
        // ALaterVisitReloadsTheCurrentSlot reads this number back. It has to differ from
        // G::startingLives, or that test could not tell a reload from lives left untouched.
        d.lives = 2;
        std::ofstream(userDir / ("Slot" + std::to_string(n) + ".save"), std::ios::binary)
            << game::SaveSystem::Encode(d);
    }
    void enter() {
        world().loadNow("ChooseMenu");
        app().frames(2);
    }
    // Doors are searched first, so a door wins over another object of the same name. The last loop
    // walks root objects and does not descend, so a hidden child that is no door has to be reached
    // through its parent.
    engine::Object& named(const std::string& name) {
        for (game::OpenedOrClosedDoor* d : world().findAll<game::OpenedOrClosedDoor>(true))
            if (d->object().name() == name) return d->object();
        if (engine::Object* o = world().findByName(name)) return *o;
        // Hidden ones too.
        for (engine::Object* root : world().roots())
            if (root->name() == name) return *root;
        // Throwing lets callers use the reference unchecked: gtest reports the exception, with the
        // name, as a failure of the test.
        throw std::runtime_error("no object " + name);
    }
    bool open(const char* door) { return named(door).get<game::OpenedOrClosedDoor>()->isOpened; }
    bool shown(const char* name) {
        for (game::Translate* t : world().findAll<game::Translate>(true))
            if (t->object().parent() && t->object().parent()->name() == name)
                return t->object().parent()->activeInTree();
        return world().findByName(name) != nullptr;
    }
    // The Translate component sits on a child of the named label, hence the comparison with the
    // parent's name.
    std::string key(const char* label) {
        for (game::Translate* t : world().findAll<game::Translate>(true))
            if (t->object().parent() && t->object().parent()->name() == label) return t->msgParam;
        // Differs from the empty key that StartFollowsTheSlotFiles expects without a continuable
        // save, so a missing label cannot pass for an empty one.
        return "(no label)";
    }
    // The hero's touch of a door's exit, as its trigger reports it.
    void touchExit(const char* door) {
        // The trigger is called directly and no physics step runs. A switched-off exit would
        // therefore answer too, which is why DoorTable checks the exit's active state before
        // calling this.
        engine::Object& hero = world().createObject("Touch");
        hero.setTag("PlayerOne");
        auto& c = hero.add<engine::BoxCollider>();
        auto* exit = named(door).findChild("Exit")->get<game::EndMap>();
        exit->triggerBegin(c);
    }
};

TEST_F(ChooseMenu, StartFollowsTheSlotFiles) {
    struct Case {
        const char* what;
        std::optional<std::string> slot1, slot2;
        bool continueOpen, freshOpen, leversShown;
        std::string levelKey, slotKey, currentSlot;
    };
    // A save on Map01 gives the same hub as no save: continue closed, fresh start open, levers
    // hidden. In the last row only Slot2.save exists, so the hub must choose Slot2 by itself and
    // show Map02.
    const Case cases[] = {
        {"no save files", std::nullopt, std::nullopt, false, true, false, "", "C_Slot_1", "Slot1"},
        {"the newest save is on the first map", "Map01", std::nullopt, false, true, false, "", "C_Slot_1", "Slot1"},
        {"a save on Map03", "Map03", std::nullopt, true, false, true, "Map03", "C_Slot_1", "Slot1"},
        {"only slot 2 holds a save", std::nullopt, "Map02", true, false, true, "Map02", "C_Slot_2", "Slot2"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.slot1) saveSlot(1, *c.slot1);
        if (c.slot2) saveSlot(2, *c.slot2);
        enter();
        EXPECT_EQ(open("DoorContinue"), c.continueOpen) << c.what;
        EXPECT_EQ(open("DoorFreshStartEasy"), c.freshOpen) << c.what;
        // findByName passes over hidden objects, so null here means that the levers are not shown.
        EXPECT_EQ(world().findByName("Levers") != nullptr, c.leversShown) << c.what;
        EXPECT_EQ(key("CurrentLevel"), c.levelKey) << c.what;
        EXPECT_EQ(key("CurrentSlot"), c.slotKey) << c.what;
        EXPECT_EQ(G::currentSlot, c.currentSlot) << c.what;
        // The old application goes before TearDown; the next row's SetUp has to supply a new one
        // before enter can run.
        app_.reset();
        TearDown();
    }
}

TEST_F(ChooseMenu, DoorTable) {
    struct Case {
        const char* door;
        bool saved; // slot 1 holds Map03
        bool leads;
        const char* scene;
        bool easy;
    };
    const Case cases[] = {
        {"DoorFreshStartEasy", false, true, "Intro", true}, {"DoorFreshStartHard", false, true, "Intro", false},
        {"DoorContinue", false, false, "", false},          {"DoorFreshStartEasy", true, false, "", false},
        {"DoorFreshStartHard", true, true, "Intro", false}, {"DoorContinue", true, true, "Map03", true},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.saved) saveSlot(1, "Map03");
        enter();
        // Starts from the opposite of the expected mode, so the later check passes only if the
        // touched door wrote the flag. It is set after enter so that loading the slot cannot
        // overwrite it.
        G::easyMode = !c.easy;
        const std::string what = std::string(c.door) + (c.saved ? ", slot saved" : ", slot empty");
        // A closed door's exit is switched off: the hero cannot reach it.
        engine::Object* exit = named(c.door).findChild("Exit");
        ASSERT_TRUE(exit) << what;
        EXPECT_EQ(exit->activeInTree(), c.leads) << what;
        if (c.leads) {
            touchExit(c.door);
            // No frame runs after the touch: the loader must already hold its target, Map03 for
            // the continue door with slot 1 saved.
            EXPECT_EQ(world().findFirst<game::LoadingScene>()->sceneName(), c.scene) << what;
            EXPECT_EQ(G::easyMode, c.easy) << what;
        }
        app_.reset();
        TearDown();
    }
}

TEST_F(ChooseMenu, ALeverLoadingAnotherSlotSwitchesTheLabelAndDoorsNextFrame) {
    saveSlot(1, "Map01");
    // Written second, this file would carry a time equal to or later than slot 1's, so the next
    // statement moves it an hour behind.
    saveSlot(2, "Map03");
    // Slot 1 written last: the hub starts on it.
    std::filesystem::last_write_time(userDir / "Slot2.save",
                                     std::filesystem::last_write_time(userDir / "Slot1.save") - std::chrono::hours(1));
    enter();
    ASSERT_EQ(G::currentSlot, "Slot1");
    EXPECT_FALSE(open("DoorContinue"));
    // The levers show only with something to continue; a lever of the scene is struck all the same.
    auto* lever = named("Levers").findChild("LeverSlot2");
    ASSERT_TRUE(lever);
    // The lever changes the globals within this call, while the doors and labels catch up in the
    // frame run below.
    lever->get<game::LeverSlots>()->ChangePos();
    EXPECT_EQ(G::currentSlot, "Slot2");
    EXPECT_EQ(G::lastLevelPlayed, std::optional<std::string>("Map03"));
    app().frame();
    EXPECT_EQ(key("CurrentLevel"), "Map03");
    EXPECT_EQ(key("CurrentSlot"), "C_Slot_2");
    EXPECT_TRUE(open("DoorContinue"));
    EXPECT_FALSE(open("DoorFreshStartEasy"));
}

TEST_F(ChooseMenu, ALaterVisitReloadsTheCurrentSlot) {
    saveSlot(1, "Map03"); // two lives in the slot
    // Back from the main menu, which gave a fresh start's lives; the slot was chosen on the first visit.
    G::currentSlot = "Slot1";
    // Lives from the main menu must give way to the two in the file; otherwise a later visit would
    // go on with a fresh start's count.
    G::lives = G::startingLives;
    enter();
    EXPECT_EQ(G::lives, 2);
    EXPECT_EQ(G::lastLevelPlayed, std::optional<std::string>("Map03"));
    EXPECT_TRUE(open("DoorContinue"));
}

} // namespace
