// The hero's inventory: owning, counting, cycling in order, equipping, showing on the body and running
// out, with a body laid out as the templates lay out their display parts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/change_quiver.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using W = game::WeaponController;
using Part = W::Part;

// Builds a small controller with one looping state. The tests compare controllers by pointer, so
// two sets are different even if their content is alike, and the name only helps to tell them
// apart.
std::shared_ptr<engine::AnimController> attackSet(const std::string& name) {
    return engine::AnimController::fromJson(R"({ "name": ")" + name + R"(", "parameters": [],
        "layers": [ { "name": "Base", "default": "Idle", "states": [ {"name": "Idle", "length": 1, "loop": true} ] } ] })");
}

// The bomb has no gravity of its own, so any speed it shows after being created comes from the
// throw, and a bomb that is merely put down stays at exactly zero.
constexpr const char* kBombTemplate = R"({ "name": "MediBomb", "components": [
    {"type": "Body", "fields": {"gravityScale": 0, "mass": 1}}, {"type": "CircleCollider"} ] })";

class WeaponInventory : public gamekit::GameTest {
protected:
    // The member initialisers further down run before this body, so the attack sets and sprites
    // already exist when they are handed over. The display parts must be built before
    // ReloadComponents, which looks them up on the body.
    WeaponInventory() {
        globals = &makeWith<G>("GlobalVars");
        globals->playerHealth = 3;
        // Read and written by the inventory, but its own physics step stays out of the way.
        controller = &makeWith<game::PlayersController>("PlayersController");
        controller->setEnabled(false);
        weapons = &makeWith<W>("WeaponController");
        weapons->swordAttackController = swordSet;
        weapons->swordAttackControllerNude = swordSetNude;
        weapons->bowAttackAnimator = bowSet;
        weapons->bowAttackAnimatorNude = bowSetNude;
        weapons->mediBomb = gamekit::templateFrom(kBombTemplate, "Test/MediBomb");
        makeBody();
        weapons->ReloadComponents(*body);
    }

    // A body with every display part at the path the inventory expects, each with a sprite, and one
    // quiver switcher.
    void makeBody() {
        // Called again by the test that changes bodies: it overwrites the body, animator, quiver
        // switcher and part pointers, so a test that still needs an old part has to keep its own
        // pointer.
        body = &make("PlayerOneParent");
        animator = &body->add<engine::StateAnimator>();
        animator->setController(attackSet("Base"));
        for (const W::PartPath& p : W::displayLayout()) {
            engine::Object* o = body;
            // A path is a list of child indices that ends early at a negative one. For 1, 0, -1
            // the loop creates two children under the body, steps into the second, creates one
            // child there, steps into it and stops.
            for (int index : p.path) {
                if (index < 0) break;
                // Fills in siblings until the wanted index exists. Nodes made for an earlier path
                // are reused, so parts that share a parent end up under the same one.
                while (o->numChildren() <= index)
                    make("Node", o);
                o = o->child(index);
            }
            // The node may have been created as a plain "Node", or as a filler for another path,
            // so it gets its proper name only once it has been reached as a part.
            o->setName(p.name);
            o->add<engine::SpriteView>();
            parts[p.part] = o;
        }
        quiverSwitch = &body->add<game::ChangeQuiver>();
        quiverSwitch->quiver = parts[Part::Quiver]->get<engine::SpriteView>();
        quiverSwitch->quiverSpriteArrow = arrowSprite;
        quiverSwitch->quiverSpritePlunge = plungerSprite;
    }

    // Reads the part's own switch, not whether its parents are active, because that switch is what
    // the inventory is expected to set.
    bool shown(Part p) { return parts[p]->ownActive(); }
    int order(Part p) { return parts[p]->get<engine::SpriteView>()->sortingOrder; }
    std::string inHand() { return G::currentEquipedWeapon.value_or("<none>"); }
    // Every hand and back part hidden, as a clean start for display checks.
    void hideAll() {
        for (auto& [part, o] : parts)
            o->setOwnActive(false);
    }
    // The map is walked in the order of the Part values, so expected lists must be written in that
    // order too: the shield comes before the hammer in the checks below.
    std::vector<Part> shownParts() {
        std::vector<Part> out;
        for (auto& [part, o] : parts)
            if (o->ownActive()) out.push_back(part);
        return out;
    }

    std::shared_ptr<engine::AnimController> swordSet = attackSet("Sword");
    std::shared_ptr<engine::AnimController> swordSetNude = attackSet("SwordNude");
    std::shared_ptr<engine::AnimController> bowSet = attackSet("Bow");
    std::shared_ptr<engine::AnimController> bowSetNude = attackSet("BowNude");
    std::shared_ptr<engine::Sprite> arrowSprite = std::make_shared<engine::Sprite>("quiverArrows", engine::Vec2{1, 1});
    std::shared_ptr<engine::Sprite> plungerSprite =
        std::make_shared<engine::Sprite>("quiverPlungers", engine::Vec2{1, 1});

    G* globals = nullptr;
    game::PlayersController* controller = nullptr;
    W* weapons = nullptr;
    engine::Object* body = nullptr;
    engine::StateAnimator* animator = nullptr;
    game::ChangeQuiver* quiverSwitch = nullptr;
    std::map<Part, engine::Object*> parts;
};

// --- Owning ---------------------------------------------------------------------------------------------

TEST_F(WeaponInventory, OwnershipFollowsTheGameWideState) {
    struct Case {
        const char* what;
        std::function<void()> state;
        std::string id;
        bool owned;
    };
    // Bombs are owned by their flag alone, even with a count of zero, while arrows and plungers
    // need both the bow and at least one of their own kind. Plungers do not make the arrows count
    // as owned, nor the other way round.
    const std::vector<Case> cases = {
        {"bare hands always", [] {}, "pushngrab", true},
        {"no sword", [] {}, "sword", false},
        {"sword", [] { G::hasSword = true; }, "sword", true},
        {"bombs owned with none counted",
         [] {
             G::hasBomb = true;
             G::bombCount = 0;
         },
         "bombs", true},
        {"bow without arrows",
         [] {
             G::hasBow = true;
             G::plungerCount = 3;
         },
         "arrows", false},
        {"bow with arrows",
         [] {
             G::hasBow = true;
             G::arrowsCount = 1;
         },
         "arrows", true},
        {"arrows without bow", [] { G::arrowsCount = 5; }, "arrows", false},
        {"bow without plungers",
         [] {
             G::hasBow = true;
             G::arrowsCount = 3;
         },
         "plungers", false},
        {"bow with plungers",
         [] {
             G::hasBow = true;
             G::plungerCount = 2;
         },
         "plungers", true},
        {"hammer", [] { G::hasHammer = true; }, "hammer", true},
        {"statue", [] { G::hasEphemeral = true; }, "EpStatue", true},
        {"statue in a no-statue zone",
         [] {
             G::hasEphemeral = true;
             G::statueForbbiden = true;
         },
         "EpStatue", false},
        {"torch", [] { G::hasTorch = true; }, "torch", true},
        {"torch replaced by the lamp",
         [] {
             G::hasTorch = true;
             G::hasLamp = true;
         },
         "torch", false},
        {"lamp is never cycled", [] { G::hasLamp = true; }, "lamp", false},
        {"unknown id", [] { G::hasSword = true; }, "spear", false},
        {"empty id", [] {}, "", false},
    };
    for (const Case& c : cases) {
        // The state is static, so it is put back before each row. Otherwise the sword of an early
        // row would still be owned in a later one.
        gamekit::resetGlobals();
        c.state();
        EXPECT_EQ(weapons->HasWeapon(c.id), c.owned) << c.what;
    }
}

// --- Collecting and counting -----------------------------------------------------------------------------

TEST_F(WeaponInventory, CollectingSetsOwnershipCountsAndTheItemInHand) {
    // Each row prepares the globals, collects one thing and then names the item expected in hand.
    // The check that follows covers whatever else that pickup should have changed.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void(W&)> collect;
        std::string inHand;
        std::function<void()> check;
    };
    // Pickups differ in how they count. Bombs overwrite, so 5 becomes 3 after a pickup of 3, while
    // arrows, plungers and statues add, so 2 arrows and a pickup of 5 make 7.
    const std::vector<Case> cases = {
        {"bombs replace the count", [] { G::bombCount = 2; }, [](W& w) { w.CollectBomb(3); }, "bombs",
         [] {
             EXPECT_TRUE(G::hasBomb);
             EXPECT_EQ(G::bombCount, 3);
             EXPECT_TRUE(G::holdingBomb);
         }},
        {"a smaller bomb pickup lowers the count", [] { G::bombCount = 5; }, [](W& w) { w.CollectBomb(3); }, "bombs",
         [] { EXPECT_EQ(G::bombCount, 3); }},
        {"arrows add up", [] { G::arrowsCount = 2; }, [](W& w) { w.CollectBow(5); }, "arrows",
         [] {
             EXPECT_TRUE(G::hasBow);
             EXPECT_EQ(G::arrowsCount, 7);
             EXPECT_TRUE(G::usingArrows);
         }},
        {"plungers add up", [] { G::plungerCount = 1; }, [](W& w) { w.CollectBowPlunger(4); }, "plungers",
         [] {
             EXPECT_TRUE(G::hasBow);
             EXPECT_EQ(G::plungerCount, 5);
             EXPECT_TRUE(G::usingPlunger);
         }},
        {"statues add up", [] { G::epStatueCount = 1; }, [](W& w) { w.CollectEpStatue(3); }, "EpStatue",
         [] {
             EXPECT_TRUE(G::hasEphemeral);
             EXPECT_EQ(G::epStatueCount, 4);
             EXPECT_TRUE(G::holdingEpStatue);
         }},
        {"sword", [] {}, [](W& w) { w.CollectSword(); }, "sword",
         [] {
             EXPECT_TRUE(G::hasSword);
             EXPECT_TRUE(G::holdingSword);
         }},
        {"hammer", [] {}, [](W& w) { w.CollectHammer(); }, "hammer",
         [] {
             EXPECT_TRUE(G::hasHammer);
             EXPECT_TRUE(G::holdingHammer);
         }},
        {"a wet torch dries", [] { G::torchIsWet = true; }, [](W& w) { w.CollectTorch(); }, "torch",
         [] {
             EXPECT_TRUE(G::hasTorch);
             EXPECT_FALSE(G::torchIsWet);
             EXPECT_TRUE(G::holdingTorch);
         }},
        {"lamp leaves the item in hand",
         [] {
             G::currentEquipedWeapon = "sword";
             G::holdingSword = true;
         },
         [](W& w) { w.CollectLamp(); }, "sword",
         [] {
             EXPECT_TRUE(G::hasLamp);
             EXPECT_TRUE(G::holdingLamp);
             EXPECT_TRUE(G::lampIsOn);
             EXPECT_TRUE(G::holdingSword);
         }},
        {"shield sets its time", [] { G::currentEquipedWeapon = "hammer"; }, [](W& w) { w.CollectShield(4.5f); },
         "hammer",
         [] {
             EXPECT_TRUE(G::hasShield);
             EXPECT_FLOAT_EQ(G::shieldingTime, 4.5f);
         }},
        {"no upper limit", [] { G::arrowsCount = 1000; }, [](W& w) { w.CollectBow(500); }, "arrows",
         [] { EXPECT_EQ(G::arrowsCount, 1500); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamekit::resetGlobals();
        c.before();
        c.collect(*weapons);
        EXPECT_EQ(inHand(), c.inHand);
        c.check();
    }
}

// --- Cycling ---------------------------------------------------------------------------------------------

TEST_F(WeaponInventory, CyclingWalksTheOrderAndSkipsWhatIsNotOwned) {
    // Gives two of everything that is counted, so a row can take a single thing away and show that
    // only this one is skipped.
    auto ownEverything = [] {
        G::hasSword = G::hasBomb = G::hasBow = G::hasHammer = G::hasEphemeral = G::hasTorch = true;
        G::arrowsCount = G::plungerCount = G::bombCount = G::epStatueCount = 2;
    };
    // The current item is optional, so that a row can start with nothing in hand. One row holds
    // the expected result for both directions.
    struct Case {
        const char* what;
        std::function<void()> owned;
        std::optional<std::string> current;
        std::string next;
        std::string previous;
    };
    // The full order is pushngrab, sword, bombs, arrows, plungers, hammer, EpStatue, torch. An id
    // outside it acts like position -1: next gives position 0, bare hands, and previous gives -2,
    // which wraps to 8 - 2 = 6, EpStatue. With only a sword owned, the walk goes on down from
    // there to the sword.
    const std::vector<Case> cases = {
        {"bare hands only", [] {}, "pushngrab", "pushngrab", "pushngrab"},
        {"everything, from the sword", ownEverything, "sword", "bombs", "pushngrab"},
        {"everything, wraps after the torch", ownEverything, "torch", "pushngrab", "EpStatue"},
        {"everything, wraps before bare hands", ownEverything, "pushngrab", "sword", "torch"},
        {"no arrows left",
         [&] {
             ownEverything();
             G::arrowsCount = 0;
         },
         "bombs", "plungers", "sword"},
        {"no plungers left",
         [&] {
             ownEverything();
             G::plungerCount = 0;
         },
         "arrows", "hammer", "bombs"},
        {"bow empty of both",
         [&] {
             ownEverything();
             G::arrowsCount = G::plungerCount = 0;
         },
         "bombs", "hammer", "sword"},
        {"statue forbidden here",
         [&] {
             ownEverything();
             G::statueForbbiden = true;
         },
         "hammer", "torch", "plungers"},
        {"lamp replaces the torch",
         [&] {
             ownEverything();
             G::hasLamp = true;
         },
         "EpStatue", "pushngrab", "hammer"},
        {"nothing in hand yet", ownEverything, std::nullopt, "pushngrab", "EpStatue"},
        {"lamp id is not in the order", [] { G::hasSword = true; }, "lamp", "pushngrab", "sword"},
        {"only the sword, from the sword", [] { G::hasSword = true; }, "sword", "pushngrab", "pushngrab"},
        {"an item no longer owned", [] { G::hasHammer = true; }, "sword", "hammer", "pushngrab"},
    };
    for (const Case& c : cases) {
        for (bool next : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (next ? " / next" : " / previous"));
            // Reset for each direction as well as for each row, because cycling changes the item
            // in hand and both directions must start from the same place.
            gamekit::resetGlobals();
            c.owned();
            G::currentEquipedWeapon = c.current;
            if (next)
                weapons->NextWeapon();
            else
                weapons->PreviousWeapon();
            EXPECT_EQ(inHand(), next ? c.next : c.previous);
        }
    }
}

TEST_F(WeaponInventory, NextWeaponVisitsEveryOwnedItemOnceBeforeComingBack) {
    G::hasSword = G::hasBomb = G::hasBow = G::hasHammer = G::hasEphemeral = G::hasTorch = true;
    G::arrowsCount = G::plungerCount = G::bombCount = G::epStatueCount = 2;
    G::currentEquipedWeapon = "pushngrab";
    std::vector<std::string> seen;
    // Eight steps for eight ids: the first seven visit the other items and the last must land on
    // bare hands again, where the walk began.
    for (int i = 0; i < 8; ++i) {
        weapons->NextWeapon();
        seen.push_back(inHand());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"sword", "bombs", "arrows", "plungers", "hammer", "EpStatue", "torch",
                                              "pushngrab"}));
}

// --- Equipping -------------------------------------------------------------------------------------------

TEST_F(WeaponInventory, EachEquipHoldsOneItemAndShowsOnlyItsHandParts) {
    // The holding pointer names the one static flag that must be left true after the equip. Every
    // other flag of the exclusive group must be false.
    struct Case {
        const char* what;
        std::function<void(W&)> equip;
        std::string id;
        bool* holding;
        std::vector<Part> handShown;
    };
    const std::vector<Case> cases = {
        {"sword", [](W& w) { w.SwordEquipped(); }, "sword", &G::holdingSword, {Part::Sword}},
        {"hammer", [](W& w) { w.HammerEquipped(); }, "hammer", &G::holdingHammer, {Part::Hammer}},
        {"statue", [](W& w) { w.EpStatueEquipped(0); }, "EpStatue", &G::holdingEpStatue, {Part::EphemeralCheckPoint}},
        {"arrows", [](W& w) { w.BowEquipped(true); }, "arrows", &G::holdingBow, {Part::Bow, Part::Quiver}},
        {"plungers", [](W& w) { w.BowEquipped(false); }, "plungers", &G::holdingBow, {Part::Bow, Part::Quiver}},
        {"bombs", [](W& w) { w.BombEquipped(); }, "bombs", &G::holdingBomb, {Part::WearingBomb}},
        {"torch", [](W& w) { w.TorchEquipped(); }, "torch", &G::holdingTorch, {Part::Torch}},
        {"bare hands", [](W& w) { w.PushNGrabEquipped(); }, "pushngrab", &G::pushNGrab, {}},
        {"any other id", [](W& w) { w.EquipWeapon("spear"); }, "pushngrab", &G::pushNGrab, {}},
        {"by id", [](W& w) { w.EquipWeapon("hammer"); }, "hammer", &G::holdingHammer, {Part::Hammer}},
    };
    // The flags of which one may be set at a time. The lamp's flag is left out because the lamp is
    // carried beside whatever else is held.
    bool* const exclusive[] = {&G::pushNGrab,    &G::holdingSword,  &G::holdingBow,     &G::holdingBomb,
                               &G::holdingTorch, &G::holdingHammer, &G::holdingEpStatue};
    // The quiver is not in this list because it follows another rule: bare hands leave it alone,
    // so it is checked separately at the end of each row.
    const Part hand[] = {Part::Bow,         Part::Sword,  Part::Torch,
                         Part::WearingBomb, Part::Hammer, Part::EphemeralCheckPoint};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamekit::resetGlobals();
        // Everything held and shown at once, the torch lit: the equip must sort it out.
        for (bool* flag : exclusive)
            *flag = true;
        // Both kinds of ammunition start as in use, which no equip should leave behind. Arrows and
        // plungers each keep one, and the other items clear both.
        G::usingArrows = G::usingPlunger = true;
        G::torchIsOn = true;
        G::holdingLamp = true;
        for (auto& [part, o] : parts)
            o->setOwnActive(true);

        c.equip(*weapons);

        EXPECT_EQ(inHand(), c.id);
        // Comparing addresses gives the expected value: the flag the row points at must be true
        // and the others false.
        for (bool* flag : exclusive)
            EXPECT_EQ(*flag, flag == c.holding);
        EXPECT_EQ(G::usingArrows, c.id == "arrows");
        EXPECT_EQ(G::usingPlunger, c.id == "plungers");
        EXPECT_TRUE(G::holdingLamp) << "no equip puts the lamp away";
        for (Part p : hand) {
            bool expected = std::find(c.handShown.begin(), c.handShown.end(), p) != c.handShown.end();
            // The part's value is used as an index for the name in the failure text, so the layout
            // must list its parts in the order of the enum for that name to be right.
            EXPECT_EQ(shown(p), expected) << W::displayLayout()[static_cast<size_t>(p)].name;
        }
        if (c.id == "pushngrab") {
            EXPECT_TRUE(shown(Part::Quiver)) << "bare hands leave the quiver as it was";
        } else {
            EXPECT_EQ(shown(Part::Quiver), c.holding == &G::holdingBow);
        }
    }
}

TEST_F(WeaponInventory, TheBowSwitchesEveryQuiverToItsAmmunition) {
    // Plungers come first, so that the second call has a sprite to change. Each check reads the
    // sprite on the switcher's quiver, not a flag.
    weapons->BowEquipped(false);
    EXPECT_EQ(quiverSwitch->quiver->sprite, plungerSprite);
    weapons->BowEquipped(true);
    EXPECT_EQ(quiverSwitch->quiver->sprite, arrowSprite);
}

TEST_F(WeaponInventory, TheBombShortcutBorrowsTheHandWithoutChangingTheItemToReturnTo) {
    G::hasSword = true;
    weapons->SwordEquipped();
    // While this flag is set, equipping changes what is held but not the recorded item. Both bombs
    // and bare hands are tried, and "sword" has to survive both.
    controller->checkBombShortCut = true;
    G::bombCount = 2;

    weapons->BombEquipped();
    EXPECT_TRUE(G::holdingBomb);
    EXPECT_EQ(inHand(), "sword");
    weapons->PushNGrabEquipped();
    EXPECT_EQ(inHand(), "sword");

    controller->checkBombShortCut = false;
    // With the shortcut over, the recorded item is used to find the way back. It works only
    // because the equips above left it at "sword".
    weapons->ReturnToCurrentWeapon();
    EXPECT_TRUE(G::holdingSword);
    EXPECT_TRUE(shown(Part::Sword));
}

TEST_F(WeaponInventory, TheStatueRemembersTheItemHeldBeforeIt) {
    weapons->HammerEquipped();
    // The argument is added to the count, from 0 to 2 here. The hammer is recorded as the item to
    // return to because it was in hand when the statue was equipped.
    weapons->EpStatueEquipped(2);
    EXPECT_EQ(G::lastEquipedWeapon, "hammer");
    EXPECT_EQ(G::epStatueCount, 2);
    // Re-equipping it every step keeps the item to go back to.
    weapons->EpStatueEquipped(0);
    EXPECT_EQ(G::lastEquipedWeapon, "hammer");
    EXPECT_EQ(G::epStatueCount, 2);
}

TEST_F(WeaponInventory, WithTheLampTheTorchIsNeverEquipped) {
    G::hasTorch = true;
    weapons->SwordEquipped();
    // Collecting the lamp leaves the sword in hand, so the refused torch can be recognised: the
    // recorded item, the held flags and the display must all stay as they were.
    weapons->CollectLamp();
    weapons->TorchEquipped();
    EXPECT_EQ(inHand(), "sword");
    EXPECT_TRUE(G::holdingSword);
    EXPECT_FALSE(G::holdingTorch);
    EXPECT_FALSE(shown(Part::Torch));

    // Equipping the lamp puts out and hides a torch that was in hand, and names no item.
    gamekit::resetGlobals();
    // After the reset the lamp is no longer owned, so the torch can be equipped again.
    weapons->TorchEquipped();
    G::torchIsOn = true;
    weapons->LampEquipped();
    // The recorded item still says "torch" although the torch is no longer held, because the lamp
    // has no entry of its own as an item in hand.
    EXPECT_EQ(inHand(), "torch");
    EXPECT_FALSE(G::holdingTorch);
    EXPECT_FALSE(G::torchIsOn);
    EXPECT_TRUE(G::lampIsOn);
    EXPECT_FALSE(shown(Part::Torch));
}

TEST_F(WeaponInventory, TheTorchKeepsItsOwnLightWhileOtherItemsPutItOut) {
    // Lit before it is equipped: the torch has to leave its own light alone, where the sword
    // equipped after it has to put it out.
    G::torchIsOn = true;
    weapons->TorchEquipped();
    EXPECT_TRUE(G::torchIsOn);
    weapons->SwordEquipped();
    EXPECT_FALSE(G::torchIsOn);
}

TEST_F(WeaponInventory, AttackSetFollowsTheItemAndTheArmour) {
    // The expected set is a pointer to a member of the controller, so a row can name the field and
    // the comparison reads it from the live object.
    struct Case {
        int health;
        std::function<void(W&)> equip;
        std::shared_ptr<engine::AnimController> W::*expected;
    };
    // A health of 2 or more uses the armoured sets, 1 or 0 the nude ones. The hammer, torch and
    // statue share the sword's set, and only the bow has its own, whichever ammunition it uses.
    const std::vector<Case> cases = {
        {3, [](W& w) { w.SwordEquipped(); }, &W::swordAttackController},
        {2, [](W& w) { w.HammerEquipped(); }, &W::swordAttackController},
        {1, [](W& w) { w.SwordEquipped(); }, &W::swordAttackControllerNude},
        {1, [](W& w) { w.TorchEquipped(); }, &W::swordAttackControllerNude},
        {0, [](W& w) { w.EpStatueEquipped(0); }, &W::swordAttackControllerNude},
        {3, [](W& w) { w.BowEquipped(true); }, &W::bowAttackAnimator},
        {1, [](W& w) { w.BowEquipped(false); }, &W::bowAttackAnimatorNude},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        globals->playerHealth = c.health;
        c.equip(*weapons);
        EXPECT_EQ(animator->controller, weapons->*c.expected);
    }
    // Bombs and bare hands keep whatever set the body has.
    globals->playerHealth = 3;
    // The bow's set is put on first because bombs and bare hands have none of their own. If either
    // of them set one, the final comparison would no longer find the bow's.
    weapons->BowEquipped(true);
    weapons->BombEquipped();
    weapons->PushNGrabEquipped();
    EXPECT_EQ(animator->controller, bowSet);
}

// --- Showing on the body ---------------------------------------------------------------------------------

TEST_F(WeaponInventory, PerStepDisplayPutsWeaponsOnTheBackOrInHand) {
    // The pose changes the controller's state after the weapon is already in hand. The list gives
    // every part that must be visible afterwards, so anything extra fails the row too.
    struct Case {
        const char* what;
        std::function<void(game::PlayersController&)> pose;
        bool shield;
        std::vector<Part> shownAfter;
        int backOrder; // of the back sword, when shown
    };
    // Three outcomes are covered: the hands keep everything, things move to the back at sorting
    // order 12 or -10, or, for a dead hero, nothing is shown at all. Without a shield, no shield
    // may appear in either place.
    const std::vector<Case> cases = {
        {"on foot", [](game::PlayersController&) {}, true, {Part::Sword, Part::Shield}, 0},
        {"climbing",
         [](game::PlayersController& p) { p.isClimbing = true; },
         true,
         {Part::BackSword, Part::BackShield},
         12},
        {"swimming",
         [](game::PlayersController& p) {
             p.isOnWater = true;
             G::notSwimmable = false;
         },
         false,
         {Part::BackSword},
         12},
        {"in water that cannot be swum",
         [](game::PlayersController& p) {
             p.isOnWater = true;
             G::notSwimmable = true;
         },
         false,
         {Part::Sword},
         0},
        {"on a rope",
         [](game::PlayersController& p) { p.isAttached = true; },
         true,
         {Part::BackSword, Part::BackShield},
         -10},
        {"grabbing with a shield",
         [](game::PlayersController& p) { p.isGrabbing = true; },
         true,
         {Part::BackSword, Part::Shield},
         -10},
        {"grabbing without a shield",
         [](game::PlayersController& p) { p.isGrabbing = true; },
         false,
         {Part::BackSword},
         -10},
        {"dead", [](game::PlayersController& p) { p.isDead = true; }, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamekit::resetGlobals();
        // The poses live on the controller and not among the globals, so they are cleared here by
        // hand. A pose left over from the row before would otherwise mix with the next one.
        controller->isClimbing = controller->isOnWater = controller->isAttached = false;
        controller->isGrabbing = controller->isDead = false;
        G::hasSword = true;
        G::hasShield = c.shield;
        weapons->SwordEquipped();
        // As shown on foot: the sword and any shield in hand, nothing on the back.
        hideAll();
        // Equipping may already have touched the display, so the starting picture is set part by
        // part. The row then shows what the pose alone changes.
        parts[Part::Sword]->setOwnActive(true);
        parts[Part::Shield]->setOwnActive(c.shield);
        c.pose(*controller);

        // Called directly because the controller's own step is switched off in the fixture.
        controller->ShowHideWeaponOnGrabClimbSwim();

        EXPECT_EQ(shownParts(), c.shownAfter);
        if (shown(Part::BackSword)) {
            EXPECT_EQ(order(Part::BackSword), c.backOrder);
        }
        if (shown(Part::BackShield)) {
            // At order 12 the shield goes one higher, to 13, so that it does not share the sword's
            // place. At -10 both have the same order.
            EXPECT_EQ(order(Part::BackShield), c.backOrder == 12 ? 13 : c.backOrder);
        }
    }
}

TEST_F(WeaponInventory, BackChoiceShowsOneBladeAndTheQuiverOnlyOnce) {
    hideAll();
    // Three items are marked as held together, which a normal equip does not allow, to see each
    // one reach the back in a single call. The sword is not held, so its back part must stay
    // hidden.
    G::holdingTorch = true;
    G::holdingBow = true;
    G::holdingHammer = true;
    weapons->ShowWeaponsOnBack();
    EXPECT_EQ(shownParts(), (std::vector<Part>{Part::Quiver, Part::BackTorch, Part::BackHammer}));
    EXPECT_EQ(order(Part::Quiver), 12);

    // A quiver already at the back's order is left alone, hidden or not.
    parts[Part::Quiver]->setOwnActive(false);
    // The quiver is at order 12 since the first call, and that is what marks it as already dealt
    // with. Hidden by hand, it must therefore not be shown again.
    weapons->ShowWeaponsOnBack();
    EXPECT_FALSE(shown(Part::Quiver));

    weapons->HideWeaponsOnBack();
    EXPECT_EQ(shownParts(), (std::vector<Part>{}));
}

TEST_F(WeaponInventory, BlinkingOrDeadHeroKeepsTheDisplayAsItIs) {
    bool* const states[] = {&G::playerIsBlinking, &G::playerIsDead, &G::playerIsDeadOnGodMode};
    for (bool* state : states) {
        gamekit::resetGlobals();
        G::hasShield = true;
        G::holdingSword = true;
        // The recorded item disagrees with the held sword on purpose. Had the call re-equipped
        // what is held, the record would read "sword" afterwards.
        G::currentEquipedWeapon = "hammer";
        hideAll();
        *state = true;
        weapons->ShowEquippedWeapon();
        weapons->ShowWeaponsOnBack();
        EXPECT_EQ(shownParts(), (std::vector<Part>{}));
        EXPECT_EQ(inHand(), "hammer");
    }
}

TEST_F(WeaponInventory, ShowEquippedWeaponReequipsWhatIsHeld) {
    G::holdingHammer = true;
    G::hasShield = true;
    // The record says bare hands while the hammer's flag is set. The flag decides: the hammer is
    // equipped again, the record follows it, and the owned shield is shown as well.
    G::currentEquipedWeapon = "pushngrab";
    hideAll();
    weapons->ShowEquippedWeapon();
    EXPECT_EQ(inHand(), "hammer");
    EXPECT_EQ(shownParts(), (std::vector<Part>{Part::Shield, Part::Hammer}));
}

TEST_F(WeaponInventory, AThrownHammerLeavesTheHandForAShortWhile) {
    weapons->HammerEquipped();
    // Hiding starts the throw and ShowHammerAfter starts the wait. Until that wait is over, an
    // equip may select the hammer but must not make it visible.
    weapons->HideHammerOnThrow();
    weapons->ShowHammerAfter();
    weapons->HammerEquipped();
    EXPECT_FALSE(shown(Part::Hammer)) << "re-equipping does not bring back a hammer in flight";
    // The wait ends between 0.25 and 0.35 seconds: the hammer is still hidden at the first check
    // and back at the second, with the throwing flag cleared.
    runSeconds(0.25);
    EXPECT_FALSE(shown(Part::Hammer));
    runSeconds(0.1);
    EXPECT_TRUE(shown(Part::Hammer));
    EXPECT_FALSE(weapons->throwingHammer);
}

// --- Running out -----------------------------------------------------------------------------------------

TEST_F(WeaponInventory, CheckCurrentWeaponDropsWhatHasRunOut) {
    // Two results per row, because one call may not be enough: some changes are made in one step
    // and noticed in the next.
    struct Case {
        const char* what;
        std::function<void()> state;
        std::string afterFirst;
        std::string afterSecond;
    };
    // In the first row the first call clears the held bomb but leaves "bombs" recorded. The second
    // call then finds nothing held and changes to bare hands. A held lamp does not prevent that
    // change, while a held torch does.
    const std::vector<Case> cases = {
        {"last bomb gone: out of the hand, bare hands a step later",
         [] {
             G::holdingBomb = true;
             G::bombCount = 0;
             G::currentEquipedWeapon = "bombs";
         },
         "bombs", "pushngrab"},
        {"bombs left stay in hand",
         [] {
             G::holdingBomb = true;
             G::bombCount = 2;
             G::currentEquipedWeapon = "bombs";
         },
         "bombs", "bombs"},
        {"statue with none left returns to the item before it",
         [] {
             G::hasSword = true;
             G::holdingEpStatue = true;
             G::epStatueCount = 0;
             G::currentEquipedWeapon = "sword";
         },
         "sword", "sword"},
        {"nothing held means bare hands", [] { G::currentEquipedWeapon = "sword"; }, "pushngrab", "pushngrab"},
        {"the lamp alone counts as nothing held",
         [] {
             G::holdingLamp = true;
             G::currentEquipedWeapon = "torch";
         },
         "pushngrab", "pushngrab"},
        {"a held torch stays",
         [] {
             G::holdingTorch = true;
             G::currentEquipedWeapon = "torch";
         },
         "torch", "torch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamekit::resetGlobals();
        c.state();
        controller->CheckCurrentWeapon();
        EXPECT_EQ(inHand(), c.afterFirst);
        controller->CheckCurrentWeapon();
        EXPECT_EQ(inHand(), c.afterSecond);
    }
}

TEST_F(WeaponInventory, CheckCurrentWeaponCopiesTheHandToTheController) {
    G::holdingHammer = true;
    G::holdingLamp = true;
    // The controller keeps its own copies of the held flags and this call refreshes them. Hammer
    // and lamp are set together to show that the lamp is copied independently of the main item.
    controller->CheckCurrentWeapon();
    EXPECT_TRUE(controller->hammerEquiped);
    EXPECT_TRUE(controller->lampEquiped);
    EXPECT_FALSE(controller->swordEquiped);
    EXPECT_FALSE(controller->bombsEquiped);
    EXPECT_FALSE(controller->epStatueEquiped);
}

TEST_F(WeaponInventory, OutOfArrowsFallsBackToTheSwordOrBareHands) {
    G::hasBow = true;
    weapons->BowEquipped(true);
    weapons->DefaultWeaponIfOutOfWeapons();
    EXPECT_EQ(inHand(), "pushngrab");
    G::hasSword = true;
    // The bow is equipped again because the first fallback already took it out of the hand. Only
    // the sword's ownership differs between the two halves.
    weapons->BowEquipped(true);
    weapons->DefaultWeaponIfOutOfWeapons();
    EXPECT_EQ(inHand(), "sword");
}

// --- The bomb in hand ------------------------------------------------------------------------------------

TEST_F(WeaponInventory, AThrownBombIsReplacedInHandAfterAWhile) {
    G::hasBomb = true;
    G::bombCount = 3;
    weapons->BombEquipped();
    // Letting go hides the bomb and clears the flag at once. The count stays at 3 here, so there
    // is a bomb left to bring back into the hand.
    weapons->UnCarryTheBomb();
    EXPECT_FALSE(shown(Part::WearingBomb));
    EXPECT_FALSE(G::holdingBomb);
    weapons->ReloadBombOnHand();
    // The next bomb arrives between 0.6 and 0.7 seconds after the reload is asked for, checked on
    // both sides of that moment.
    runSeconds(0.6);
    EXPECT_FALSE(G::holdingBomb);
    runSeconds(0.1);
    EXPECT_TRUE(G::holdingBomb);
    EXPECT_TRUE(shown(Part::WearingBomb));
}

TEST_F(WeaponInventory, TheArmedShortcutWithBombsLeftReloadsNothing) {
    G::bombCount = 2;
    controller->checkBombShortCut = true;
    weapons->ReloadBombOnHand();
    // One second is well past the 0.7 by which an ordinary reload has finished, so an empty hand
    // here means that no reload took place, not that it is late.
    runSeconds(1);
    EXPECT_FALSE(G::holdingBomb);
}

TEST_F(WeaponInventory, NoBombComesIntoTheHandOfABlinkingOrDeadHero) {
    // The argument lifts only the blinking rule. The dead rows pass true as well and must still be
    // refused.
    struct Case {
        const char* what;
        std::function<void()> state;
        bool ignoreBlinking;
        bool holding;
    };
    const std::vector<Case> cases = {
        {"blinking", [] { G::playerIsBlinking = true; }, false, false},
        {"blinking, ignored", [] { G::playerIsBlinking = true; }, true, true},
        {"dead", [] { G::playerIsDead = true; }, true, false},
        {"dead in god mode", [] { G::playerIsDeadOnGodMode = true; }, true, false},
        {"fine", [] {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gamekit::resetGlobals();
        hideAll();
        c.state();
        weapons->CarryTheBomb(c.ignoreBlinking);
        EXPECT_EQ(G::holdingBomb, c.holding);
        // The flag and the visible bomb must agree, so a refused bomb may not show up in the hand
        // either.
        EXPECT_EQ(shown(Part::WearingBomb), c.holding);
    }
}

TEST_F(WeaponInventory, CreatedBombsFlyForwardOrStayPut) {
    struct Case {
        float facing;
        bool throwB;
        float vx; // sign of the horizontal speed after the step
    };
    // The throw goes against the sign of the facing value: -1 flies towards positive x and 1
    // towards negative x. Without a throw the bomb must not move on either axis.
    const std::vector<Case> cases = {{-1, true, 1}, {1, true, -1}, {-1, false, 0}};
    for (const Case& c : cases) {
        weapons->CreateBomb({2, 3, 0}, c.facing, c.throwB);
        engine::Ref<engine::Body> bomb;
        // The new bomb is found by its name among all bodies, since the call does not hand it over
        // here. Searching for a part of the name allows for additions to it, and bombs already
        // marked for destruction are skipped.
        for (engine::Body* b : world().findAll<engine::Body>())
            if (b->object().name().find("MediBomb") != std::string::npos && !b->object().pendingDestroy()) bomb = b;
        ASSERT_TRUE(bomb);
        EXPECT_EQ(bomb->object().position(), (engine::Vec3{2, 3, 0}));
        runFrames(2);
        const engine::Vec2 v = bomb->velocity();
        if (c.vx == 0) {
            EXPECT_EQ(v.x, 0);
            EXPECT_EQ(v.y, 0);
        } else {
            EXPECT_GT(v.x * c.vx, 0);
            EXPECT_GT(v.y, 0);
        }
        // The bomb is removed and a frame is run before the next row, so that the search finds
        // only that row's own bomb.
        world().destroy(&bomb->object());
        runFrames(1);
    }
}

TEST_F(WeaponInventory, TheAttackSetReturnsAfterABombIsCreated) {
    G::hasBow = true;
    G::arrowsCount = 3;
    weapons->BowEquipped(true);
    G::holdingBow = true; // the bomb shortcut left the bow held
    // Another set is put on the body first, as if a throw were playing. Without it the bow's set
    // would be there all along and its return could not be seen.
    animator->setController(attackSet("Throwing"));
    weapons->CreateBomb({0, 0, 0}, -1, false);
    // The bow's set must still be missing after 0.65 seconds and be back by 0.75. The item in hand
    // has then stayed on the arrows.
    runSeconds(0.65);
    EXPECT_NE(animator->controller, bowSet);
    runSeconds(0.1);
    EXPECT_EQ(animator->controller, bowSet);
    EXPECT_EQ(inHand(), "arrows");
}

// --- Binding to a body -----------------------------------------------------------------------------------

TEST_F(WeaponInventory, ABodyWithoutDisplayPartsIsWarnedAboutAndStillPlays) {
    // The capture has to exist before the body is bound, since the warning comes from
    // ReloadComponents.
    engine::LogCapture log;
    engine::Object& bare = make("Bare");
    weapons->ReloadComponents(bare);
    EXPECT_TRUE(log.contains("WeaponController"));
    // From here on each call works on display parts that were not found. Passing means getting
    // through all of them with the record still moving, so that "bombs" is the item in hand at the
    // end.
    weapons->CollectSword();
    weapons->CollectBow(3);
    weapons->ShowWeaponsOnBack();
    weapons->HideEquippedWeapons(true);
    weapons->CarryTheBomb(false);
    EXPECT_EQ(inHand(), "bombs");
}

TEST_F(WeaponInventory, ANewBodyTakesOverTheDisplay) {
    // makeBody replaces the pointers in the parts map, so the old sword is kept separately. It is
    // hidden first, which makes it visible in the check if an equip still reached the old body.
    engine::Object* oldSword = parts[Part::Sword];
    oldSword->setOwnActive(false);
    makeBody();
    weapons->ReloadComponents(*body);
    hideAll();
    weapons->SwordEquipped();
    EXPECT_TRUE(shown(Part::Sword));
    EXPECT_FALSE(oldSword->ownActive());
    // The switcher checked next was replaced by makeBody, so it shows the plunger sprite only if
    // ReloadComponents collected the new body's switcher as well as its parts.
    weapons->BowEquipped(false);
    EXPECT_EQ(quiverSwitch->quiver->sprite, plungerSprite) << "the new body's quiver switcher is bound";
}

} // namespace
