// The shop stand read from a scene file: the goods shown one after another, the purchase and its payment,
// the labels, the sell-out with the keeper's leaving, the closing when the keeper leaves the view, and
// the keeper's walk.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/world_text.hpp"
#include "game/flow/lifetime/self_destroy.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/characters/npc.hpp"
#include "game/level/characters/shop_controller.hpp"
#include "game/level/characters/shop_detector.hpp"
#include "game/level/characters/shop_item.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// One good: the listed object holds its light and labels; the ShopItem sits two levels below it.
std::string good(const std::string& name, int place, const std::string& fields) {
    // References are paths from the root, so this must match the nesting in shopJson: "Sword"
    // gives "Shop/Stand/Sword", and its price label is "Shop/Stand/Sword/Price".
    const std::string path = "Shop/Stand/" + name;
    // The good starts inactive at height 5, while the places lie at height 0, so a test can tell a
    // good moved to its place from one shown where it stood. `fields` follows a comma at the end
    // of the object: it must hold at least one field and no trailing comma.
    return R"({ "name": ")" + name + R"(", "active": false, "transform": { "position": [)" + std::to_string(place) +
           R"(, 5] }, "children": [
        { "name": "Light", "components": [ { "type": "Light" } ] },
        { "name": "Price", "components": [ { "type": "WorldText" } ] },
        { "name": "Count", "components": [ { "type": "WorldText", "fields": { "text": "as placed" } } ] },
        { "name": "Holder", "children": [ { "name": "Pick", "components": [
            { "type": "BoxCollider", "fields": { "size": [0.6, 0.6], "isTrigger": true } },
            { "type": "ShopItem", "fields": {
                "priceTXt": { "ref": ")" +
           path + R"(/Price", "component": "WorldText" },
                "numeratorItem": { "ref": ")" +
           path + R"(/Count", "component": "WorldText" },
                "holyPickUpFx": { "template": "Effects/ShopPuff" }, )" +
           fields + R"( } } ] } ] } ] })";
}

// The stand with a sword (5, for good), a bow with 10 arrows (3) and a plunger pack of 5 (4), their
// places, the keeper and the detector in front.
constexpr const char* kPlungers = R"("plunger": true, "plungerNum": 5, "price": 4)";

// Only whether `extraGood` is empty matters; its text is not used, and any text adds the bombs.
// `thirdGood` replaces the fields of the third good, which keeps the name "Plungers" whatever it
// then sells.
std::string shopJson(const std::string& extraGood = "", const std::string& thirdGood = kPlungers) {
    std::string goods = good("Sword", 2, R"("sword": true, "everlasting": true, "price": 5)") + "," +
                        good("Bow", 4, R"("bow": true, "arrowNum": 10, "price": 3)") + "," +
                        good("Plungers", 6, thirdGood);
    // Goods and places pair up by position in the two lists, so a good added to one needs a place
    // added to the other. The order here is also the order of appearance.
    std::string items =
        R"({ "ref": "Shop/Stand/Sword" }, { "ref": "Shop/Stand/Bow" }, { "ref": "Shop/Stand/Plungers" })";
    std::string places = R"({ "ref": "Shop/Places/P0" }, { "ref": "Shop/Places/P1" }, { "ref": "Shop/Places/P2" })";
    if (!extraGood.empty()) {
        goods += "," + good("Bombs", 8, R"("bomb": true, "bombNum": 3, "price": 2)");
        items += R"(, { "ref": "Shop/Stand/Bombs" })";
        places += R"(, { "ref": "Shop/Places/P3" })";
    }
    // The stand starts inactive and is opened by the detector. The keeper sits beside it, not
    // below it, so he stays active while the stand is off. P3 exists even with three goods but is
    // listed as a place only with the bombs.
    return R"({ "name": "Shop", "children": [
    { "template": "Managers/WeaponController" },
    { "name": "Places", "children": [
        { "name": "P0", "transform": { "position": [2, 0] } }, { "name": "P1", "transform": { "position": [4, 0] } },
        { "name": "P2", "transform": { "position": [6, 0] } }, { "name": "P3", "transform": { "position": [8, 0] } } ] },
    { "name": "Keeper", "transform": { "position": [9, 0] }, "components": [
        { "type": "SpriteView" }, { "type": "SoundSource" },
        { "type": "Body", "fields": { "bodyType": "Kinematic" } },
        { "type": "StateAnimator", "fields": { "controller": { "asset": "Animations/ShopKeeper" } } },
        { "type": "NPC", "fields": {
            "npcIsShopKeeper": true, "disappear": { "template": "Effects/ShopPuff" },
            "disapearSound": { "asset": "Audio/npcVanish" },
            "audioSource": { "ref": "Shop/Keeper", "component": "SoundSource" },
            "movementDir": [1, 0], "moveSpeed": 1.5, "walking": false,
            "actualShop": { "ref": "Shop/Stand", "component": "ShopController" } } } ] },
    { "name": "Stand", "active": false, "components": [ { "type": "ShopController", "fields": {
        "apearingExplosion": { "template": "Effects/ShopPuff" },
        "itemsToShop": [ )" +
           items + R"( ], "explosionPlaces": [ )" + places + R"( ],
        "delayItem": 0.2, "shopIsClosed": false, "freeShopKeeper": false,
        "shopKeeper": { "ref": "Shop/Keeper" } } } ],
      "children": [ )" +
           goods + R"( ] },
    { "name": "Detector", "components": [
        { "type": "BoxCollider", "fields": { "size": [1, 2], "isTrigger": true } },
        { "type": "ShopDetector", "fields": { "actualShop": { "ref": "Shop/Stand" },
                                              "shopKeeperNPC": { "ref": "Shop/Keeper" } } } ] }
] })";
}

// Builds the shop from JSON and drives it by calling the trigger and visibility handlers directly,
// with no need to move bodies or a camera. Only the root is stored; the accessors look up the
// parts on each call, so they follow a rebuild within one test. They dereference without a check
// and need build() first.
class ShopTest : public gamekit::GameTest {
protected:
    void build(const std::string& json = shopJson()) {
        // Replaces `root` without destroying the old shop: a test that builds again has to destroy
        // that one first.
        root = engine::instantiate(world(), gamekit::templateFrom(json));
        ASSERT_NE(root, nullptr);
        runFrames(1);
    }
    // The generator is global and outlives the test, so draws scripted but not used would
    // otherwise reach the next one.
    ~ShopTest() override { engine::Random::global().clearScript(); }

    engine::Object& stand() { return *root->findChild("Stand"); }
    game::ShopController& shop() { return *stand().get<game::ShopController>(); }
    engine::Object& keeper() { return *root->findChild("Keeper"); }
    game::NPC& npc() { return *keeper().get<game::NPC>(); }
    // Null once the good has been sold and destroyed, which the tests use as the sign of a sale.
    engine::Object* goodNamed(const std::string& name) { return stand().findChild(name); }
    // Follows the nesting that good() writes. The good must still exist: asking for a sold one
    // dereferences null.
    game::ShopItem& item(const std::string& name) {
        return *goodNamed(name)->findChild("Holder")->findChild("Pick")->get<game::ShopItem>();
    }
    void open() {
        toucher("Untagged");
        // Calls the handler as a contact would, at a moment the test picks and without waiting for
        // a physics step.
        root->findChild("Detector")->get<game::ShopDetector>()->triggerBegin(*toucher_->get<engine::BoxCollider>());
    }
    // Opens the stand and waits until every good is on show.
    void openAndShow() {
        open();
        // Good k appears 0.5 k + 0.2 s after the opening, so three goods are out by 1.2 s and four
        // by 1.7 s; two seconds cover both.
        runSeconds(2.0);
        // A fatal failure here leaves only this helper; the calling test is marked failed but goes
        // on.
        ASSERT_TRUE(shop().shopFinishedLoading);
    }
    // Makes a new object on each call and leaves it in the world; `toucher_` points to the latest.
    engine::Object& toucher(const std::string& tag) {
        engine::Object& o = make("Toucher " + tag);
        o.setTag(tag);
        o.add<engine::BoxCollider>();
        toucher_ = &o;
        return o;
    }
    // Repeated calls fall within one frame, since no frame runs in between.
    void touch(const std::string& goodName, const std::string& tag = "PlayerOne") {
        item(goodName).triggerBegin(*toucher(tag).get<engine::BoxCollider>());
    }
    // Counts every live SelfDestroy in the world, so any other object that destroys itself would
    // count as a puff too.
    int puffs() { return static_cast<int>(world().findAll<game::SelfDestroy>().size()); }

    engine::Object* root = nullptr;
    engine::Object* toucher_ = nullptr;
};

TEST_F(ShopTest, GoodsAppearOneAfterAnotherEachAfterItsPuff) {
    build(shopJson("with bombs"));
    ASSERT_FALSE(stand().ownActive());
    open();
    EXPECT_TRUE(stand().ownActive());
    EXPECT_EQ(shop().shopKeeper.get(), &keeper());
    // Good k shows 0.5 k + 0.2 s after the opening, at its place.
    const std::vector<std::string> order = {"Sword", "Bow", "Plungers", "Bombs"};
    // Holds the first time each good was seen active; empty means it never appeared.
    std::vector<std::optional<double>> shownAt(order.size());
    const double t0 = world().clock().gameTime();
    int mostPuffs = 0;
    // The last good is due at 0.5 * 3 + 0.2 = 1.7 s, which leaves half a second to spare.
    while (world().clock().gameTime() - t0 < 2.2) {
        runFrames(1);
        // Puffs remove themselves, so the count at the end could be zero; the highest count seen
        // along the way is kept instead.
        mostPuffs = std::max(mostPuffs, puffs());
        for (size_t k = 0; k < order.size(); ++k)
            if (!shownAt[k] && goodNamed(order[k])->ownActive()) shownAt[k] = world().clock().gameTime() - t0;
    }
    for (size_t k = 0; k < order.size(); ++k) {
        ASSERT_TRUE(shownAt[k].has_value()) << order[k];
        // Times are sampled after a frame, so a good may be seen slightly late; the tolerance of
        // 0.04 s allows for that. The plungers, k = 2, are due at 1.2 s.
        EXPECT_NEAR(*shownAt[k], 0.5 * static_cast<double>(k) + 0.2, 0.04) << order[k];
        const engine::Vec3 at = goodNamed(order[k])->position();
        // Places lie at 2, 4, 6 and 8, which is 2 (k + 1). The height of 0 is what proves the
        // move, as the goods were written at height 5 with the same x.
        EXPECT_FLOAT_EQ(at.x, 2.0f * static_cast<float>(k + 1)) << order[k];
        EXPECT_FLOAT_EQ(at.y, 0) << order[k];
    }
    EXPECT_GE(mostPuffs, 1);
    EXPECT_TRUE(shop().shopFinishedLoading);
    EXPECT_EQ(shop().i, 4);
    EXPECT_EQ(shop().j, 4);
}

TEST_F(ShopTest, ASecondContactWithAnOpenStandStartsNothingNew) {
    build();
    open();
    // The second contact falls between the sword at 0.2 s and the bow at 0.7 s, while the showing
    // is under way, when a second sequence would run alongside the first.
    runSeconds(0.3);
    open();
    runSeconds(2.0);
    EXPECT_EQ(shop().i, 3);
    EXPECT_EQ(shop().j, 3);
}

TEST_F(ShopTest, LabelsShowThePriceAndTheQuantityOfArrowsAndPlungers) {
    build();
    openAndShow();
    const auto text = [&](const char* goodName, const char* label) {
        return goodNamed(goodName)->findChild(label)->get<engine::WorldText>()->text();
    };
    EXPECT_EQ(text("Sword", "Price"), "5");
    // The sword has no quantity, so its label keeps the text from the scene; the bow's 10 arrows
    // replace theirs with "x 10".
    EXPECT_EQ(text("Sword", "Count"), "as placed");
    EXPECT_EQ(text("Bow", "Price"), "3");
    EXPECT_EQ(text("Bow", "Count"), "x 10");
    EXPECT_EQ(text("Plungers", "Count"), "x 5");
}

// Coins held, who touches, and what the stand's sword (price 5) leaves behind.
TEST_F(ShopTest, PurchaseByCoinsHeld) {
    struct Case {
        const char* name;
        int current, last;
        const char* tag;
        bool bought;
        int currentAfter, lastAfter;
    };
    // In the first case the price of 5 takes the 3 coins of this map and then 2 of the 10 carried
    // over, leaving 0 and 8. In the fourth, 2 + 2 = 4 falls short, and neither purse is touched.
    // The last two have enough coins, so only the tag can stop the sale.
    const std::vector<Case> cases = {
        {"this map's coins first, then those carried over", 3, 10, "PlayerOne", true, 0, 8},
        {"this map's coins alone", 7, 0, "PlayerOne", true, 2, 0},
        {"exactly the price", 5, 0, "PlayerOne", true, 0, 0},
        {"one coin short", 2, 2, "PlayerOne", false, 2, 2},
        {"an arrow touches it", 9, 0, "Arrow", false, 9, 0},
        {"an enemy touches it", 9, 0, "Enemy", false, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins and inventory are global: without the reset a sword bought in one case would still
        // be held in the next.
        G::resetToDefaults();
        if (root) world().destroy(root);
        build();
        openAndShow();
        G::currentCoins = c.current;
        G::lastMapCoins = c.last;
        touch("Sword", c.tag);
        // The sold good leaves the stand only after a frame, so the check for null has to wait for
        // one.
        runFrames(1);
        EXPECT_EQ(G::currentCoins, c.currentAfter);
        EXPECT_EQ(G::lastMapCoins, c.lastAfter);
        EXPECT_EQ(G::hasSword, c.bought);
        EXPECT_EQ(G::everlastingSword, c.bought);
        // Compares two truths, so it checks both ways: a bought good must be gone and a refused
        // one must still stand there.
        EXPECT_EQ(goodNamed("Sword") == nullptr, c.bought);
        EXPECT_EQ(shop().itemsToShop.size(), c.bought ? 2u : 3u);
    }
}

// What a good of each kind gives, and what it makes permanent when everlasting.
TEST_F(ShopTest, EachKindGoesToTheInventory) {
    struct Case {
        const char* fields;
        // A plain function pointer is enough, as the lambdas capture nothing and read the global
        // state when called after the sale.
        bool (*given)();
    };
    const std::vector<Case> cases = {
        {R"("bow": true, "arrowNum": 10, "price": 2)", [] { return G::hasBow && G::arrowsCount == 10; }},
        {R"("plunger": true, "plungerNum": 5, "price": 2)", [] { return G::plungerCount == 5; }},
        {R"("bomb": true, "bombNum": 3, "price": 2)", [] { return G::hasBomb && G::bombCount == 3; }},
        {R"("hammer": true, "everlasting": true, "price": 2)", [] { return G::hasHammer && G::everlastingHammer; }},
        {R"("torch": true, "everlasting": true, "price": 2)", [] { return G::hasTorch; }},
        {R"("lamp": true, "everlasting": true, "price": 2)", [] { return G::hasLamp && G::everlastingLamp; }},
        {R"("shield": true, "shieldingTime": 4, "everlasting": true, "price": 2)",
         [] { return G::hasShield && G::everlastingShield && G::shieldingTime == 4; }},
        {R"("shield": true, "shieldingTime": 4, "price": 2)", [] { return G::hasShield && !G::everlastingShield; }},
        // The first flag set decides.
        {R"("hammer": true, "sword": true, "price": 2)", [] { return G::hasHammer && !G::hasSword; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        G::resetToDefaults();
        if (root) world().destroy(root);
        // The case's fields go into the third good, so touching "Plungers" below buys the hammer,
        // the lamp or whatever the case describes.
        build(shopJson("", c.fields));
        openAndShow();
        // Matches the price of 2 used in every case, so a sale must leave exactly 0.
        G::currentCoins = 2;
        touch("Plungers");
        runFrames(1);
        EXPECT_TRUE(c.given());
        EXPECT_EQ(G::currentCoins, 0);
        EXPECT_EQ(goodNamed("Plungers"), nullptr);
    }
}

TEST_F(ShopTest, AGoodIsPaidOnceEvenWhenTouchedTwiceBeforeItGoes) {
    build();
    openAndShow();
    // One sale leaves 12 - 5 = 7; a second payment would leave 2. Both touches come before a frame
    // has run, while the sold good is still there to be touched.
    G::currentCoins = 12;
    touch("Sword");
    touch("Sword");
    EXPECT_EQ(G::currentCoins, 7);
    // Checks again after a frame, in case the second touch were charged late.
    runFrames(1);
    EXPECT_EQ(G::currentCoins, 7);
}

TEST_F(ShopTest, WithoutAnInventoryNothingIsSoldAndTheCoinsStay) {
    build();
    openAndShow();
    world().destroy(world().findByName("WeaponController"));
    runFrames(1);
    // The item keeps its own link to the controller, so destroying the object is not enough: the
    // link is cleared as well.
    item("Sword").wPController = nullptr;
    G::currentCoins = 9;
    // Has to exist before the touch, since it catches what is logged during its lifetime.
    engine::LogCapture log;
    touch("Sword");
    runFrames(1);
    EXPECT_EQ(G::currentCoins, 9);
    EXPECT_FALSE(G::hasSword);
    EXPECT_NE(goodNamed("Sword"), nullptr);
    EXPECT_TRUE(log.contains("no WeaponController"));
}

// The draw in [0, 100) after the last sale decides: above 50 the keeper vanishes, else he walks off.
TEST_F(ShopTest, SoldOutReleasesTheKeeperHalfASecondLater) {
    // The two values lie on either side of the limit: 51 makes the keeper vanish, 50 sends him
    // walking.
    for (const int draw : {51, 50}) {
        SCOPED_TRACE(draw);
        G::resetToDefaults();
        if (root) world().destroy(root);
        build();
        openAndShow();
        // Exactly the price of the whole stand: 5 + 3 + 4.
        G::currentCoins = 12;
        touch("Sword");
        touch("Bow");
        touch("Plungers");
        runFrames(1);
        // Scripted only now, after the goods are shown and sold, so that no earlier draw can use
        // it up. The wait below is split around the half second: at 0.4 s the keeper is still
        // held, at 0.6 s he is free.
        engine::Random::global().scriptIntegers({draw});
        runSeconds(0.4);
        EXPECT_FALSE(shop().freeShopKeeper);
        runSeconds(0.2);
        EXPECT_TRUE(shop().freeShopKeeper);
        const float alpha = keeper().get<engine::SpriteView>()->color.a;
        EXPECT_EQ(alpha == 0, draw > 50);
        EXPECT_EQ(npc().walking, draw <= 50);
        // With 51 he has already vanished, so only the walking keeper still has a view to leave.
        if (draw <= 50) {
            // The released keeper leaves the view: he vanishes and the stand closes.
            npc().becameInvisible();
            EXPECT_EQ(keeper().get<engine::SpriteView>()->color.a, 0);
            EXPECT_TRUE(shop().shopIsClosed);
        }
    }
}

TEST_F(ShopTest, AGoodBoughtBeforeTheLastIsShownStillSellsTheStandOut) {
    build();
    open();
    runSeconds(0.3); // the sword only
    ASSERT_TRUE(goodNamed("Sword")->ownActive());
    ASSERT_FALSE(goodNamed("Bow")->ownActive());
    // Selling the sword shortens the list of goods while the stand is still working through it. If
    // the showing then went by the shortened list, the bow would move up to the sword's position
    // and be skipped, and the plungers would land at x = 4 instead of 6.
    G::currentCoins = 12;
    touch("Sword");
    // This brings the time since the opening to 1.3 s, just past the 1.2 s at which the plungers
    // appear.
    runSeconds(1.0);
    // The goods still to come keep their turn and their places.
    EXPECT_TRUE(goodNamed("Bow")->ownActive());
    EXPECT_TRUE(goodNamed("Plungers")->ownActive());
    EXPECT_FLOAT_EQ(goodNamed("Plungers")->position().x, 6);
    touch("Bow");
    touch("Plungers");
    // Any draw above 50 makes the keeper vanish, which the alpha of 0 confirms.
    engine::Random::global().scriptIntegers({99});
    runSeconds(0.6);
    EXPECT_TRUE(shop().freeShopKeeper);
    EXPECT_EQ(keeper().get<engine::SpriteView>()->color.a, 0);
}

// Goods left when the keeper leaves the view: fewer than three closes the stand and hides them.
TEST_F(ShopTest, KeeperLeavingTheViewClosesTheStandWhenFewGoodsRemain) {
    struct Case {
        int sold;
        bool closes;
    };
    // With nothing sold, three goods remain and the stand stays open; one sale leaves two, which
    // is already few enough to close it.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.sold);
        G::resetToDefaults();
        if (root) world().destroy(root);
        build();
        openAndShow();
        G::currentCoins = 12;
        const std::vector<std::string> names = {"Sword", "Bow", "Plungers"};
        for (int k = 0; k < c.sold; ++k)
            touch(names[static_cast<size_t>(k)]);
        runFrames(1);
        npc().becameInvisible();
        EXPECT_EQ(shop().shopIsClosed, c.closes);
        EXPECT_EQ(keeper().get<engine::SpriteView>()->color.a == 0, c.closes);
        // Goods are sold from the front of the list, so those left start at index `sold`. The sold
        // ones are gone and would give null here.
        for (int k = c.sold; k < 3; ++k)
            EXPECT_EQ(goodNamed(names[static_cast<size_t>(k)])->ownActive(), !c.closes)
                << names[static_cast<size_t>(k)];
    }
}

TEST_F(ShopTest, AGoodWithoutAPlaceIsShownWhereItStandsAndTheErrorSaysWhich) {
    build();
    // Done before the opening: three goods now share two places, and the last good has none.
    shop().explosionPlaces.pop_back();
    engine::LogCapture log;
    openAndShow();
    // Goods are numbered from 0, so "good 2" is the third, the plungers.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no place for good 2"));
    EXPECT_TRUE(goodNamed("Plungers")->ownActive());
    EXPECT_FLOAT_EQ(goodNamed("Plungers")->position().x, 6);
    // The height decides: x is 6 both at the good's own spot and at its missing place, but only a
    // good left where it stood is at height 5. The bow, which has a place, is at 0.
    EXPECT_FLOAT_EQ(goodNamed("Plungers")->position().y, 5);
    EXPECT_FLOAT_EQ(goodNamed("Bow")->position().y, 0);
}

TEST_F(ShopTest, DisablingTheStandHidesItsGoods) {
    build();
    openAndShow();
    // Reads each good's own flag below, so the goods must be switched off one by one; being hidden
    // along with an inactive parent would not change that flag.
    stand().setOwnActive(false);
    EXPECT_FALSE(goodNamed("Sword")->ownActive());
    EXPECT_FALSE(goodNamed("Plungers")->ownActive());
}

TEST_F(ShopTest, VanishingPlaysItsSoundLeavesAPuffAndHidesTheKeeper) {
    build();
    const int before = puffs();
    // Ending a conversation with false leaves the keeper visible; only true makes him vanish. The
    // puffs are counted beforehand, so exactly one new puff is required.
    npc().ConversationEnded(false);
    EXPECT_EQ(keeper().get<engine::SpriteView>()->color.a, 1);
    npc().ConversationEnded(true);
    EXPECT_EQ(keeper().get<engine::SpriteView>()->color.a, 0);
    EXPECT_EQ(puffs(), before + 1);
}

TEST_F(ShopTest, AWalkingCharacterWalksFiveSecondsAndRestsTwoTurningEachTime) {
    build();
    npc().NPCSmallWalk();
    // movementDir (1, 0) turns to (-1, 0) first, facing left.
    EXPECT_EQ(npc().movementDir, (engine::Vec2{-1, 0}));
    EXPECT_FLOAT_EQ(keeper().localScale().x, -1);
    runSeconds(1.0);
    EXPECT_TRUE(npc().walking);
    // Direction times speed: -1 * 1.5.
    EXPECT_FLOAT_EQ(keeper().get<engine::Body>()->velocity().x, -1.5f);
    EXPECT_TRUE(keeper().get<engine::StateAnimator>()->getBoolParam("Walk"));
    // Now 5.5 s after the start, inside the rest that runs from 5 to 7 s.
    runSeconds(4.5);
    EXPECT_FALSE(npc().walking);
    EXPECT_FALSE(keeper().get<engine::StateAnimator>()->getBoolParam("Walk"));
    // At 7.5 s the second walk is under way, and the direction has turned back to (1, 0), with the
    // scale following it.
    runSeconds(2.0);
    EXPECT_TRUE(npc().walking);
    EXPECT_EQ(npc().movementDir, (engine::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(keeper().localScale().x, 1);
}

} // namespace
