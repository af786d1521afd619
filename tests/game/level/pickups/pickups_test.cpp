// Pickups and secrets touched by a real hero body: what each adds to the game-wide counters, that it
// counts once, and what it does to itself, the hero and the scene.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/level/pickups/armour_collected.hpp"
#include "game/level/pickups/coin.hpp"
#include "game/level/pickups/coin_arrow.hpp"
#include "game/level/pickups/collectables.hpp"
#include "game/level/pickups/get_the_book.hpp"
#include "game/level/pickups/hidden_map.hpp"
#include "game/level/pickups/holy_pick_up.hpp"
#include "game/level/pickups/holy_pick_up2.hpp"
#include "game/level/pickups/key.hpp"
#include "game/level/pickups/live_up.hpp"
#include "game/level/pickups/money_bag.hpp"
#include "game/level/pickups/object_respawner.hpp"
#include "game/level/pickups/weapon_collected.hpp"
#include "game/level/pickups/weapon_depending.hpp"
#include "game/level/pickups/weapon_spawner_check_point.hpp"
#include "game/level/platforms/platform_hidden.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// One looping state without transitions, so a trigger that a pickup sets is not consumed and can
// still be read afterwards. "Pickup" and "PickUp" are two separate parameters: coins and keys set
// the first, weapon pickups the second.
constexpr const char* kPickupAnim = R"({
  "name": "Pickup",
  "parameters": [ {"name": "Pickup", "type": "trigger"}, {"name": "PickUp", "type": "trigger"},
                  {"name": "Start", "type": "trigger"} ],
  "layers": [ { "name": "Base", "default": "Idle", "states": [ {"name": "Idle", "length": 1, "loop": true} ] } ]
})";

// The glow of the holy pickups: its exit hook ends every activated one.
constexpr const char* kHolyAnim = R"({
  "name": "Holy",
  "parameters": [ {"name": "Start", "type": "trigger"} ],
  "layers": [ { "name": "Base", "default": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"to": "Glow", "conditions": [{"param": "Start", "op": "trigger"}]}]},
    {"name": "Glow", "length": 0.2, "hooks": ["HolyPickUpBehaviour"], "transitions": [{"to": "Done", "exitTime": 1}]},
    {"name": "Done", "length": 1, "loop": true} ] } ]
})";

// Pickups are built here from bare objects and touched by a hero body through real physics
// contacts, which come about while frames run. The usual course is to place the pickup, bring the
// hero to it, run a few frames and read the game-wide counters. Since those counters outlive a
// pickup, tests that loop over cases have to clear up between them.
class PickupTest : public bodykit::BodyTest {
protected:
    // Parses a new controller for the object, so animators do not share one.
    engine::StateAnimator& animatorOn(engine::Object& o, const char* json = kPickupAnim) {
        auto& a = o.add<engine::StateAnimator>();
        a.controller = engine::AnimController::fromJson(json);
        return a;
    }

    // A pickup trigger at the hero's place, with an animator.
    engine::Object& triggerPickup(const std::string& name, engine::Vec3 at = {0, 0, 0}) {
        engine::Object& o = box(name, at, {0.4f, 0.4f}, true);
        animatorOn(o);
        return o;
    }

    // A sound manager with one record per name; its sources are made when it wakes.
    game::SoundManager& soundManagerWith(const std::vector<std::string>& names) {
        engine::Object& o = make("SoundManager");
        // The object is inactive while the list is filled, so the manager does not wake before its
        // records are there. Waking on an empty list would leave the records without sources.
        o.setOwnActive(false);
        auto& sm = o.add<game::SoundManager>();
        for (const std::string& n : names) {
            game::Sound rec;
            rec.name = n;
            rec.clip = std::make_shared<engine::Clip>(engine::Clip{n, 5});
            sm.sounds.push_back(rec);
        }
        o.setOwnActive(true);
        return sm;
    }
    // The first record with the name decides. An unknown name or a record without a source counts
    // as silent.
    static bool playing(const game::SoundManager& sm, const std::string& name) {
        for (const game::Sound& rec : sm.sounds)
            if (rec.name == name) return rec.source && rec.source->isPlaying();
        return false;
    }

    // Moves the hero far away and back, so that a new contact begins.
    void touchAgain(bodykit::Hero& h) {
        const engine::Vec3 p = h.object->position();
        // Fifty units clear the pickups used here. The frames after each move let the old contact
        // end and a new one begin; moving there and back without them would leave the first
        // contact standing.
        h.object->setPosition({p.x + 50, p.y, p.z});
        runFrames(3);
        h.object->setPosition(p);
        runFrames(3);
    }
};

// --- Coins -----------------------------------------------------------------------------------------

TEST_F(PickupTest, CoinTouchedByTheHeroCountsOnceEvenWithTwoContactsInOneStep) {
    engine::Object& coin = make("Coin");
    // Without gravity the coin stays where both colliders reach it.
    coin.add<engine::Body>().setGravityScale(0);
    auto& circle = coin.add<engine::CircleCollider>();
    circle.setRadius(0.2f);
    auto& anim = animatorOn(coin);
    coin.add<game::Coin>();
    // Two hero-tagged colliders touch the coin in the same step.
    bodykit::Hero h = makeHero({{0.35f, 0, 0}});
    // The second collider carries the hero's tag but belongs to another object. The coin reaches
    // from -0.2 to 0.2 and is met by this box from the left and by the hero from the right.
    engine::Object& trolley = box("Trolley", {-0.3f, 0, 0}, {0.3f, 0.3f}, true);
    trolley.setTag("PlayerOne");
    runFrames(2);
    // Two contacts arrive before the coin has gone, so counting per contact would give 2.
    EXPECT_EQ(G::currentCoins, 1);
    EXPECT_FALSE(circle.enabled());
    EXPECT_TRUE(anim.getBoolParam("Pickup"));
    (void)h;
}

TEST_F(PickupTest, LightCoinBouncesIntoNormalFallAndSlowsInWater) {
    engine::Object& coin = make("Coin");
    coin.setPosition({0, 0.5f, 0});
    auto& rb = coin.add<engine::Body>();
    // Mass and gravity scale start away from 1, so that the change to normal fall after the bounce
    // can be seen.
    rb.setMass(0.4f);
    rb.setGravityScale(0.5f);
    coin.add<engine::CircleCollider>().setRadius(0.2f);
    auto& bounce = coin.add<engine::SoundSource>();
    bounce.clip = std::make_shared<engine::Clip>(engine::Clip{"bounce", 5});
    coin.add<game::Coin>().audioSourceCoinBounce = &bounce;
    ground("Floor", "Ground", "Ground", {0, 0, 0});
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(rb.mass(), 1);
    EXPECT_FLOAT_EQ(rb.gravityScale(), 1);
    EXPECT_TRUE(bounce.isPlaying());
    // Landing on the floor is a contact too, but it must not pay.
    EXPECT_EQ(G::currentCoins, 0);

    // Put where the coin has come to rest, so the coin enters the water without having to move.
    engine::Object& water = box("Water", coin.position(), {2, 2}, true);
    water.setTag("Water");
    runFrames(3);
    EXPECT_FLOAT_EQ(rb.linearDamping(), 2.1f);
    // The water is taken away instead of the coin. The damping has to return to 0 when the contact
    // ends, not merely rise when it begins.
    water.setPosition({30, 0, 0});
    runFrames(3);
    EXPECT_FLOAT_EQ(rb.linearDamping(), 0);
}

TEST_F(PickupTest, CoinArrowAndMoneyBagPayTheirAmount) {
    // The two pickups stand at -1 and 1, so the hero meets them one at a time and the sums can be
    // told apart: 0 + 1 = 1, then 1 + 25 = 26.
    engine::Object& arrowCoin = triggerPickup("CoinArrow", {-1, 0, 0});
    auto& circle = arrowCoin.add<engine::CircleCollider>();
    circle.setRadius(0.2f);
    circle.setTrigger(true);
    arrowCoin.add<game::CoinArrow>();

    game::SoundManager& sm = soundManagerWith({"payCoins"});
    engine::Object& bag = triggerPickup("MoneyBag", {1, 0, 0});
    auto& money = bag.add<game::MoneyBag>();
    money.moneyAmount = 25;
    money.pickupEffect = gamekit::templateFrom(R"({ "name": "Sparkle", "components": [] })", "Test/Sparkle");
    // The bag destroys itself once it has paid, while its effect has to remain in the scene.
    engine::Ref<engine::Object> bagRef = &bag;

    bodykit::Hero h = makeHero({{-1, 0, 0}});
    runFrames(2);
    EXPECT_EQ(G::currentCoins, 1);
    EXPECT_FALSE(circle.enabled());

    h.object->setPosition({1, 0, 0});
    runFrames(2);
    EXPECT_EQ(G::currentCoins, 26);
    EXPECT_TRUE(playing(sm, "payCoins"));
    EXPECT_FALSE(bagRef);
    EXPECT_NE(world().findByName("Sparkle(Clone)"), nullptr);
}

// --- Collectables, keys, lives ---------------------------------------------------------------------

TEST_F(PickupTest, CollectablesRecordTheirKindsInOrder) {
    std::vector<game::Collectables*> trinkets;
    std::vector<engine::PolygonCollider*> shapes;
    // Kind 2 lies on the left and kind 0 on the right. The hero goes left first, so the record
    // must read 2, 0 in order of collection and not sorted. Kind 0 is an ordinary kind here and is
    // recorded like the other.
    for (int kind : {2, 0}) {
        engine::Object& o = make("Trinket");
        o.setPosition({kind == 2 ? -2.0f : 2.0f, 0, 0});
        auto& poly = o.add<engine::PolygonCollider>();
        poly.setPoints({{-0.2f, -0.2f}, {0.2f, -0.2f}, {0, 0.2f}});
        poly.setTrigger(true);
        animatorOn(o);
        auto& c = o.add<game::Collectables>();
        c.collectedNum = kind;
        shapes.push_back(&poly);
    }
    bodykit::Hero h = makeHero({{-2, 0, 0}});
    runFrames(2);
    // Returning to the first trinket must add nothing: the total below is 2, where a second count
    // would make it 3.
    touchAgain(h);
    h.object->setPosition({2, 0, 0});
    runFrames(2);
    EXPECT_EQ(G::collectedCollectablesLvl, 2);
    EXPECT_EQ(G::whatCollectableIs, (std::vector<int>{2, 0}));
    EXPECT_FALSE(shapes[0]->enabled());
    EXPECT_FALSE(shapes[1]->enabled());
}

TEST_F(PickupTest, KeyCountsAtTheFirstTouchOnlyAndLeavesWithItsAnimation) {
    engine::Object& o = triggerPickup("Key");
    auto& anim = *o.get<engine::StateAnimator>();
    auto& key = o.add<game::Key>();
    // An ID other than 0, so the recorded value cannot be a mere default.
    key.keyID = 7;
    engine::Ref<engine::Object> ref = &o;
    bodykit::Hero h = makeHero();
    runFrames(2);
    // The key is still in the scene after its first touch, so a second contact is possible and has
    // to be ignored.
    touchAgain(h);
    EXPECT_EQ(G::keysFoundLvl, 1);
    EXPECT_EQ(G::keysIDs, (std::vector<int>{7}));
    EXPECT_TRUE(anim.getBoolParam("Pickup"));
    // Called by hand in place of the animation. The touch only counts the key; this call is what
    // removes it.
    key.GetKey();
    runFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(PickupTest, ExtraLiveIsTakenOnce) {
    // Starting from 2 shows that a life is added and not set. A second count would give 4.
    G::lives = 2;
    engine::Object& o = box("LiveUp", {0, 0, 0}, {0.4f, 0.4f}, true);
    o.add<game::liveUp>();
    bodykit::Hero h = makeHero();
    runFrames(2);
    touchAgain(h);
    EXPECT_EQ(G::lives, 3);
}

// The crate lies over both pickups, so contacts do take place and the unchanged counters show that
// they are turned down.
TEST_F(PickupTest, OnlyTheHeroPicksThingsUp) {
    engine::Object& key = triggerPickup("Key");
    key.add<game::Key>();
    engine::Object& life = box("LiveUp", {0, 0, 0}, {0.4f, 0.4f}, true);
    life.add<game::liveUp>();
    engine::Object& crate = make("Crate");
    crate.setTag("Crate");
    // No gravity, or the crate would fall away from the pickups during the three frames.
    crate.add<engine::Body>().setGravityScale(0);
    crate.add<engine::BoxCollider>().setSize({0.4f, 0.4f});
    runFrames(3);
    EXPECT_EQ(G::keysFoundLvl, 0);
    EXPECT_EQ(G::lives, 0);
}

// --- Weapons and armour ----------------------------------------------------------------------------

TEST_F(PickupTest, WeaponPickupIsUsedUpAtTheFirstTouch) {
    // The controller is put into the scene before a weapon can be touched.
    makeWith<game::WeaponController>("WeaponController");
    engine::Object& o = triggerPickup("Bow");
    auto& light = make("Light", &o).add<engine::Light>();
    auto& anim = *o.get<engine::StateAnimator>();
    auto bowLook = engine::AnimController::fromJson(kPickupAnim);
    auto& w = o.add<game::WeaponCollected>();
    w.bow = true;
    w.numberOfArrowsOrPlungers = 10;
    w.bowPickUpAnim = bowLook;
    // One frame is enough for the pickup to take on the bow's look, before the hero is even there.
    runFrames(1);
    EXPECT_EQ(anim.controller, bowLook);
    bodykit::Hero h = makeHero();
    runFrames(2);
    EXPECT_TRUE(w.collected);
    EXPECT_FALSE(light.enabled());
    EXPECT_TRUE(anim.getBoolParam("PickUp"));
    // The idle state does not consume the trigger, so it is cleared by hand. If the second touch
    // set it again, the last check would see it.
    anim.resetTriggerParam("PickUp");
    touchAgain(h);
    EXPECT_FALSE(anim.getBoolParam("PickUp"));
}

// The flags are pointers to members, so a case can name what to switch on before its pickup
// exists. The other two lists point at the globals that must end up true or stay false.
struct WeaponCase {
    const char* name;
    std::vector<bool game::WeaponCollected::*> flags;
    std::vector<bool*> gains;
    std::vector<bool*> notGained;
};

TEST_F(PickupTest, FirstFlagInOrderDecidesWhatTheHeroGets) {
    // The order within a case does not matter, because its flags are set together before the
    // touch. What counts is the pickup's own precedence: with hammer and epStatue set the hero
    // gets the statue, and with hammer and sword the hammer.
    const std::vector<WeaponCase> cases = {
        {"sword", {&game::WeaponCollected::sword}, {&G::hasSword}, {}},
        {"sword and bow give the sword only",
         {&game::WeaponCollected::sword, &game::WeaponCollected::bow},
         {&G::hasSword},
         {&G::hasBow}},
        {"statue before hammer",
         {&game::WeaponCollected::hammer, &game::WeaponCollected::epStatue},
         {&G::hasEphemeral},
         {&G::hasHammer}},
        {"hammer before sword",
         {&game::WeaponCollected::hammer, &game::WeaponCollected::sword},
         {&G::hasHammer},
         {&G::hasSword}},
        {"torch", {&game::WeaponCollected::torch}, {&G::hasTorch}, {}},
        {"lamp before shield",
         {&game::WeaponCollected::lamp, &game::WeaponCollected::shield},
         {&G::hasLamp},
         {&G::hasShield}},
        {"book gives no weapon", {&game::WeaponCollected::theBook}, {}, {&G::hasSword, &G::hasBow, &G::hasShield}},
    };
    makeWith<game::WeaponController>("WeaponController");
    bodykit::Hero h = makeHero({{50, 0, 0}});
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The globals carry over from case to case. The sword gained in the first one would
        // otherwise fail "hammer before sword", which expects no sword.
        G::hasSword = G::hasBow = G::hasEphemeral = G::hasHammer = G::hasTorch = G::hasLamp = G::hasShield = false;
        engine::Object& o = triggerPickup("Pickup");
        auto& w = o.add<game::WeaponCollected>();
        for (auto flag : c.flags)
            w.*flag = true;
        // The hero still stands at the origin from the previous case. It is moved away before a
        // frame runs, so the touch begins with the second move and not while the pickup is being
        // set up.
        h.object->setPosition({50, 0, 0});
        runFrames(2);
        h.object->setPosition({0, 0, 0});
        runFrames(2);
        for (bool* g : c.gains)
            EXPECT_TRUE(*g);
        for (bool* g : c.notGained)
            EXPECT_FALSE(*g);
        // A pickup left at the origin would be touched again in the next case and hand over its
        // own weapon.
        world().destroy(&o);
        runFrames(1);
    }
}

TEST_F(PickupTest, AmmunitionPickupsHandOverTheirCounts) {
    makeWith<game::WeaponController>("WeaponController");
    // One case pairs the flag to set with the counter it should fill.
    struct Ammo {
        const char* name;
        bool game::WeaponCollected::*flag;
        int* count;
        int expect;
    };
    // The same 10 is written to the three pickups, yet bombs arrive as 3: their number does not
    // follow numberOfArrowsOrPlungers.
    const std::vector<Ammo> cases = {
        {"arrows", &game::WeaponCollected::bow, &G::arrowsCount, 10},
        {"plungers", &game::WeaponCollected::plunger, &G::plungerCount, 10},
        {"bombs", &game::WeaponCollected::bomb, &G::bombCount, 3},
    };
    bodykit::Hero h = makeHero({{50, 0, 0}});
    for (const Ammo& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = triggerPickup("Pickup");
        auto& w = o.add<game::WeaponCollected>();
        w.*c.flag = true;
        w.numberOfArrowsOrPlungers = 10;
        h.object->setPosition({50, 0, 0});
        runFrames(2);
        h.object->setPosition({0, 0, 0});
        runFrames(2);
        EXPECT_EQ(*c.count, c.expect);
        world().destroy(&o);
        runFrames(1);
    }
}

// Adds to the pickup fixture a full health of 3 and a template for the armoured body, which the
// armour pickup needs when it replaces the hero. The template's helmet is a child object linked to
// wearingHelmet, so a test can tell by its active state whether it is worn.
class ArmourTest : public PickupTest {
protected:
    ArmourTest() {
        // The kept instance takes its starting health from the health it has when it starts.
        runFrames(1);
        // Set after the frame above, because a value written earlier would be replaced when the
        // instance starts.
        globals->startingHealth = 3;
        manager->playerOne = gamekit::templateFrom(R"({
          "name": "PlayerOneParent", "tag": "PlayerOne",
          "components": [ { "type": "PlayerOneScript", "fields": { "wearingHelmet": { "ref": "PlayerOneParent/Sprites/KHelmet" } } } ],
          "children": [ { "name": "Sprites", "children": [ { "name": "KHelmet" } ] } ] })",
                                                   "Test/ArmouredHero");
    }
};

// A case gives the armour kind and the health before the touch. It expects the health after it,
// whether the old body was destroyed for a new one, and whether the helmet shows.
struct ArmourCase {
    const char* name;
    bool full;
    int health;
    int expectHealth;
    bool replaced;
    bool helmetOn;
};

TEST_F(ArmourTest, ArmourRestoresHealthHelmetOrBody) {
    // At health 2 the body is still armoured, so full armour adds the helmet and makes it 3, while
    // a chest piece has nothing to add. At health 1 the body itself is replaced: full armour leads
    // to 3 with helmet, the chest piece to 2 without.
    const std::vector<ArmourCase> cases = {
        {"full armour at 2 puts the helmet on", true, 2, 3, false, true},
        {"full armour at 1 gives the armoured body", true, 1, 3, true, true},
        {"chest armour at 2 is used up without effect", false, 2, 2, false, false},
        {"chest armour at 1 gives the body without helmet", false, 1, 2, true, false},
    };
    for (const ArmourCase& c : cases) {
        SCOPED_TRACE(c.name);
        globals->playerHealth = c.health;
        bodykit::Hero h = makeHero({{0, 0, 0}, true, c.health <= 1});
        // Every case starts without a helmet, so one seen at the end was put on by the pickup.
        h.body->LoseHelmet();
        // Turns false if the pickup replaces the body, which is how the replaced column is
        // checked.
        engine::Ref<engine::Object> oldBody = h.object;
        engine::Object& o = box("Armour", {0, 0, 0}, {0.4f, 0.4f}, true);
        auto& light = make("Glow", &o).add<engine::Light>();
        auto& armour = o.add<game::ArmourCollected>();
        armour.fullArmour = c.full;
        armour.chestArmour = !c.full;
        runFrames(3);
        // Holds in the case without effect as well: the armour is spent although health stays at
        // 2.
        EXPECT_TRUE(armour.collected);
        EXPECT_FALSE(light.enabled());
        EXPECT_EQ(globals->playerHealth, c.expectHealth);
        EXPECT_EQ(!oldBody, c.replaced);
        // Looked up again because the hero made above may be destroyed by now, and its pointers
        // must not be followed then.
        engine::Ref<game::PlayerOneScript> body = world().findFirst<game::PlayerOneScript>();
        ASSERT_TRUE(body);
        // Health is kept twice, in the globals and on the body, and a new body has to agree with
        // the globals.
        EXPECT_EQ(body->playerHealth, c.expectHealth);
        ASSERT_TRUE(body->wearingHelmet);
        EXPECT_EQ(body->wearingHelmet->activeInTree(), c.helmetOn);
        // Removes whichever body is left, so that the next case's search finds its own hero.
        world().destroy(&body->object());
        world().destroy(&o);
        runFrames(1);
    }
}

// --- Holy pickups and the book ---------------------------------------------------------------------

TEST_F(PickupTest, HolyPickupsEndWhenTheirGlowIsOver) {
    engine::Object& shrine = make("Shrine");
    engine::Object& glow = box("Glow", {0, 0, 0}, {0.4f, 0.4f}, true);
    // The pickup sits on the child, but it is the parent that has to disappear at the end.
    glow.attachTo(&shrine, true);
    animatorOn(glow, kHolyAnim);
    auto& holy = glow.add<game::HolyPickUp>();
    // This one has no animator of its own, so its end has to come from the exit hook of the other
    // pickup's glow.
    engine::Object& single = box("Single", {3, 0, 0}, {0.4f, 0.4f}, true);
    single.add<game::HolyPickUp2>();
    engine::Object& untouched = box("Untouched", {6, 0, 0}, {0.4f, 0.4f}, true);
    auto& idle = untouched.add<game::HolyPickUp2>();
    engine::Ref<engine::Object> shrineRef = &shrine, singleRef = &single, untouchedRef = &untouched;

    // The hero touches the single pickup first and the glow second, so both are activated when the
    // glow ends. The third, at 6, is not reached and has to survive.
    bodykit::Hero h = makeHero({{3, 0, 0}});
    runFrames(2);
    h.object->setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_TRUE(holy.activated);
    // The glow state lasts 0.2 seconds and leaves at its full length, so half a second is ample.
    runSeconds(0.5); // the glow ends and its exit hook ends both activated pickups
    EXPECT_FALSE(shrineRef);
    EXPECT_FALSE(singleRef);
    EXPECT_TRUE(untouchedRef);
    EXPECT_FALSE(idle.activated);
}

TEST_F(PickupTest, BookshelfReleasesTheBookWhichBecomesCollectableAfterASecond) {
    engine::Object& shelf = box("Bookshelf", {0, 0, 0}, {0.6f, 0.6f}, true);
    auto& shelfSprite = shelf.add<engine::SpriteView>();
    auto empty = std::make_shared<engine::Sprite>("bookshelfEmpty", engine::Vec2{0.6f, 0.6f});
    auto& book = shelf.add<game::GetTheBook>();
    book.bookshelfEmpty = empty;
    // The book's collider starts disabled, so the hero standing at the shelf cannot collect the
    // book in the moment it appears.
    book.GiftBook = gamekit::templateFrom(R"({ "name": "Book", "children": [ { "name": "Pick",
        "components": [ { "type": "CircleCollider", "enabled": false, "fields": { "isTrigger": true } } ] } ] })",
                                          "Test/Book");
    bodykit::Hero h = makeHero();
    runFrames(2);
    EXPECT_FALSE(book.firstTime);
    EXPECT_EQ(shelfSprite.sprite, empty);
    ASSERT_TRUE(book.tmp);
    auto* pick = book.tmp->findInChildren<engine::CircleCollider>(true);
    ASSERT_NE(pick, nullptr);
    // Two frames after the touch the delay has hardly begun, so the book must still be out of
    // reach.
    EXPECT_FALSE(pick->enabled());
    touchAgain(h);
    EXPECT_EQ(world().countAll<engine::CircleCollider>(), 1); // one book only
    // Together with the frames already run this takes the book past its one-second delay.
    runSeconds(1.0);
    EXPECT_TRUE(pick->enabled());
}

// --- Secrets ---------------------------------------------------------------------------------------

TEST_F(PickupTest, HiddenRoomFadesWhileTheHeroIsInsideAndCountsOnce) {
    game::SoundManager& sm = soundManagerWith({"secret1"});
    // The room is just the trigger area. What fades are separate objects listed in wallElements,
    // one drawn by a sprite and one by a shape, and both must follow the same alpha.
    engine::Object& room = box("HiddenMap", {0, 0, 0}, {2, 2}, true);
    engine::Object& wallSprite = make("Wall");
    auto& sprite = wallSprite.add<engine::SpriteView>();
    engine::Object& wallShape = make("WallShape");
    auto& shape = wallShape.add<engine::ShapeView>();
    auto& hidden = room.add<game::HiddenMap>();
    hidden.wallElements = {&wallSprite, &wallShape};

    // The hero starts outside, so that entering is a contact of its own.
    bodykit::Hero h = makeHero({{20, 0, 0}});
    runFrames(2);
    h.object->setPosition({0, 0, 0});
    runSeconds(0.5);
    EXPECT_EQ(G::discoveredSecretsLvl, 1);
    EXPECT_TRUE(hidden.discovered);
    EXPECT_TRUE(playing(sm, "secret1"));
    // The check at the end expects silence after this call, so the second visit must not have
    // started the sound again.
    sm.Play("secret1", true);
    // After half a second the alpha is down from 1 to about 0.5, a rate of roughly 1 per second.
    // The tolerance of 0.05 equals three frames at that rate.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(sprite.color.r, 1); // colour channels stay
    EXPECT_FLOAT_EQ(shape.color.a, sprite.color.a);
    // One and a half seconds in total is longer than the fade needs, so the alpha has to stop at
    // exactly 0 and not go below.
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    EXPECT_FALSE(hidden.toggleWall);

    h.object->setPosition({20, 0, 0});
    // Also longer than the way back, so the alpha must stop at 1.
    runSeconds(1.5);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    // A second visit: the secret is already discovered and the count must stay at 1.
    h.object->setPosition({0, 0, 0});
    runFrames(3);
    EXPECT_EQ(G::discoveredSecretsLvl, 1);
    EXPECT_FALSE(playing(sm, "secret1"));
}

TEST_F(PickupTest, HiddenPlatformAppearsOnceStoodOn) {
    // A solid box, not a trigger, so the hero stands on it. With its centre at -0.6 and a height
    // of 0.4 its top lies at -0.4.
    engine::Object& plat = box("PlatformHidden", {0, -0.6f, 0}, {2, 0.4f});
    auto& sprite = plat.add<engine::SpriteView>();
    sprite.color.a = 0;
    auto& hidden = plat.add<game::PlatformHidden>();
    hidden.alphaValue = 0;
    hidden.revealRate = 2;
    // Time alone must not reveal the platform; this stretch runs before there is a hero.
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(sprite.color.a, 0);
    bodykit::Hero h = makeHero({{0, 0, 0}, true, false, 1});
    runSeconds(0.3);
    EXPECT_TRUE(hidden.discovered);
    EXPECT_EQ(G::discoveredSecretsLvl, 1);
    runSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    // Stepping off and on again must not count the secret a second time.
    touchAgain(h);
    EXPECT_EQ(G::discoveredSecretsLvl, 1);
}

// --- Owned items and the dispenser -----------------------------------------------------------------

struct OwnedCase {
    const char* name;
    bool game::WeaponDepending::*flag;
    bool* owned;
    bool removed;
};

TEST_F(PickupTest, DisplayOfAnOwnedItemRemovesItself) {
    // The last case shows a lamp while the hero owns a torch, so owning something else must leave
    // the display standing.
    const std::vector<OwnedCase> cases = {
        {"sword owned", &game::WeaponDepending::sword, &G::hasSword, true},
        {"shield owned", &game::WeaponDepending::shield, &G::hasShield, true},
        {"bow owned", &game::WeaponDepending::bow, &G::hasBow, true},
        {"bombs owned", &game::WeaponDepending::bombs, &G::hasBomb, true},
        {"torch owned", &game::WeaponDepending::torch, &G::hasTorch, true},
        {"lamp owned", &game::WeaponDepending::lamp, &G::hasLamp, true},
        {"lamp not owned", &game::WeaponDepending::lamp, &G::hasTorch, false},
    };
    for (const OwnedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case owned. Without it the lamp from the sixth case would still
        // be held in the seventh, and its display would go as well.
        gamekit::resetGlobals();
        *c.owned = true;
        auto& d = makeWith<game::WeaponDepending>("Display");
        d.*c.flag = true;
        engine::Ref<engine::Object> ref = &d.object();
        runFrames(2);
        EXPECT_EQ(!ref, c.removed);
        // A display that removed itself is already gone, so just a surviving one is destroyed
        // here.
        if (ref) world().destroy(ref.get());
        runFrames(1);
    }
}

TEST_F(PickupTest, DispenserKeepsOneBombPickupWhileTheHeroHasNone) {
    engine::Object& point = make("RespawnPoint");
    point.setPosition({4, 1, 0});
    auto& dispenser = makeWith<game::ObjectRespawner>("Dispenser");
    // Picks the supply that the dispenser watches, here the bomb count, which the test changes
    // below.
    dispenser.bomb = true;
    dispenser.weaponRespawnPoint = &point;
    dispenser.weaponToRespawn = gamekit::templateFrom(R"({ "name": "BombPickup", "components": [] })", "Test/Bomb");
    runFrames(3);
    ASSERT_TRUE(dispenser.respawned);
    EXPECT_EQ(dispenser.respawned->position(), (engine::Vec3{4, 1, 0}));
    // Kept to compare identity: after three more frames the dispenser must still hold this very
    // object, not a replacement.
    engine::Object* first = dispenser.respawned.get();
    runFrames(3);
    EXPECT_EQ(dispenser.respawned.get(), first); // one at a time

    // Taken while the hero now holds bombs: nothing new.
    G::bombCount = 3;
    // Destroying the pickup stands for taking it. The bomb count was raised beforehand, so the
    // dispenser finds its place empty and the hero supplied at the same time.
    world().destroy(first);
    runFrames(3);
    EXPECT_FALSE(dispenser.respawned);
    // Bombs used up: a new one on the next frame.
    G::bombCount = 0;
    // A single frame suffices, so there is no delay before the new pickup appears.
    runFrames(1);
    EXPECT_TRUE(dispenser.respawned);
}

TEST_F(PickupTest, DispenserStopsOnceTheHeroTouchesItsCheckpoint) {
    engine::Object& o = box("Dispenser", {0, -0.6f, 0}, {2, 0.4f});
    auto& dispenser = o.add<game::ObjectRespawner>();
    dispenser.arrows = true;
    dispenser.weaponToRespawn = gamekit::templateFrom(R"({ "name": "ArrowPickup", "components": [] })", "Test/Arrows");
    // The checkpoint sits on the dispenser's own object and hands its stopSpawning on when the
    // hero stands there.
    o.add<game::WeaponSpawnerCheckPoint>().stopSpawning = true;
    // Five arrows keep the dispenser idle until the checkpoint has been touched. With none it
    // could put out a pickup first, and the last check would find that one.
    G::arrowsCount = 5;
    bodykit::Hero h = makeHero({{0, 0, 0}, true, false, 1});
    runSeconds(0.3);
    EXPECT_TRUE(dispenser.stopSpawning);
    // An empty quiver would normally call for a new pickup, so the place staying empty now is due
    // to the stop alone.
    G::arrowsCount = 0;
    runFrames(3);
    EXPECT_FALSE(dispenser.respawned);
    (void)h;
}

} // namespace
