// An enemy's health and death through its scene data: every source of damage against every state the
// enemy can be in, the cool-down, harmful contacts, the rider's split, the animals' anger, and that a
// kill counts and scores once.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/dead_checker.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// An enemy as the scene data writes one: health 1, 100 points, the hurt box, the head trigger with its
// stomp multiplier preset to 2 (so two coins fall), and a light below it. `extra` adds the kind's
// components. The coin is an inline template, given by the test.
std::string enemyJson(const std::string& extra = "", float health = 1, const std::string& damageFields = "") {
    // Both inserts land behind an existing entry, so a non-empty one must begin with its own
    // comma. With health 3 and the hero-only field the result reads "currentHealth": 3.000000
    // followed by that field. Gravity is off, so the enemy stays where it is spawned without a
    // floor.
    return R"({ "name": "Enemy", "tag": "Enemy", "layer": "Enemies",
  "components": [
    { "type": "Body", "fields": { "gravityScale": 0 } },
    { "type": "BoxCollider", "fields": { "size": [0.8, 1] } },
    { "type": "SpriteView" },
    { "type": "EnemiesDamage", "fields": { "currentHealth": )" +
           std::to_string(health) + R"( )" + damageFields + R"( } },
    { "type": "ScoreOnBreakOrHurt", "fields": { "score": 100 } } )" +
           extra + R"( ],
  "children": [
    { "name": "HurtP", "tag": "Hurt", "components": [ { "type": "HurtPlayer", "fields": { "DamagePoints": 1 } } ] },
    { "name": "Head", "tag": "Strumped", "components": [ { "type": "JumperStrumper", "fields": { "realmulti": 2 } } ] },
    { "name": "Legs" }, { "name": "Shield" },
    { "name": "Glow", "components": [ { "type": "Light" } ] } ] })";
}

// It has no components, so a dropped coin does nothing but exist and can be counted by name.
constexpr const char* kCoin = R"({ "name": "Coin", "components": [] })";

// Spawns one enemy from JSON, hits it through TakeDamage or EnemiesAlsoSuffer, and reads health,
// corpse, coins and the counters in G. The coin template is made once and handed to the enemies
// that spawn creates.
class EnemiesDamageTest : public bodykit::BodyTest {
protected:
    EnemiesDamageTest() {
        coin = gamekit::templateFrom(kCoin, "Test/Coin");
        // One sword strike takes exactly the 1 health of the default enemy. It is written to the
        // present controller, so a test that rebuilds the managers and relies on it sets it again.
        controller->attackDamage = 1;
    }

    // The JSON must contain EnemiesDamage, since the component is used unchecked. The returned
    // reference dies with the enemy; after a hit that may remove the body, ask the enemy ref
    // first.
    game::EnemiesDamage& spawn(const std::string& json, engine::Vec3 at = {0, 0, 0}) {
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Enemy"), at);
        enemy = o;
        // Given before the first frame and before any hit, so the coins have a template when they
        // fall.
        o->get<game::EnemiesDamage>()->gold = coin;
        runFrames(1);
        return *o->get<game::EnemiesDamage>();
    }

    // Something harmful, as the scene data writes it.
    engine::Object& harmful(const std::string& name, const std::string& layer, int points, bool instant = false) {
        // It gets no collider, so it touches nobody by itself. Tests hand it to EnemiesAlsoSuffer,
        // or add a collider when the contact itself is under test.
        engine::Object& o = make(name);
        o.setTag("Hurt");
        o.setLayer(engine::Layers::index(layer));
        auto& hp = o.add<game::HurtPlayer>();
        hp.DamagePoints = points;
        hp.instantDeath = instant;
        return o;
    }

    int coins() {
        int n = 0;
        // Dropped coins are roots of the scene and carry the "(Clone)" ending of an instantiated
        // template.
        for (engine::Object* r : world().roots())
            if (r->name() == "Coin(Clone)") ++n;
        return n;
    }

    engine::TemplateRef coin;
    // Turns false once the enemy is destroyed, which is how the tests tell a vanished body from a
    // corpse.
    engine::Ref<engine::Object> enemy;
};

// --- Source by state --------------------------------------------------------------------------------

enum class Source { Sword, Arrow, Hammer, Bomb, Trap, Stomp, Lava, Water };
// The order must match the names listed in name(State), which are picked by the enumerator's
// value; the same holds for Source.
enum class State { Plain, Shielded, CoolingDown, Dying, SkeletonDown, SkeletonUp };
// Corpse means dead but still in the world, Gore that the object is gone.
enum class End { Alive, Corpse, Gore };

// One source against one state, with what must be found afterwards. The health is the value left
// after the hit, not the one the enemy starts with.
struct DamageCase {
    Source source;
    State state;
    float health;
    End end;
    int coins, score, kills;
};

const char* name(Source s) {
    const char* n[] = {"sword", "arrow", "hammer", "bomb", "trap", "stomp", "lava", "water"};
    return n[static_cast<int>(s)];
}
const char* name(State s) {
    const char* n[] = {"plain", "shielded", "cooling down", "dying", "skeleton down", "skeleton up"};
    return n[static_cast<int>(s)];
}

std::vector<DamageCase> damageCases() {
    using S = Source;
    using T = State;
    std::vector<DamageCase> cases;
    // A plain enemy with 1 health dies of anything; a blast leaves no corpse and no coins. The score is
    // 100 times the preset multiplier 2.
    for (S s : {S::Sword, S::Arrow, S::Trap, S::Stomp})
        cases.push_back({s, T::Plain, 0, End::Corpse, 2, 200, 1});
    // Water deals 1000 points: 1 - 1000 = -999. Health is not stopped at zero.
    cases.push_back({S::Water, T::Plain, -999, End::Corpse, 2, 200, 1});
    // The hammer carries 2 points: 1 - 2 = -1.
    cases.push_back({S::Hammer, T::Plain, -1, End::Corpse, 2, 200, 1});
    // Lava carries 0 points and kills by instantDeath, which leaves the health at 0.
    cases.push_back({S::Lava, T::Plain, 0, End::Corpse, 2, 200, 1});
    // The bomb deals 5 points: 1 - 5 = -4.
    cases.push_back({S::Bomb, T::Plain, -4, End::Gore, 0, 200, 1});
    // A goblin's shield stops everything, bombs and water included.
    for (S s : {S::Sword, S::Arrow, S::Hammer, S::Bomb, S::Trap, S::Stomp, S::Lava, S::Water})
        cases.push_back({s, T::Shielded, 1, End::Alive, 0, 0, 0});
    // Within 0.5 s of a harmless hit nothing lands.
    for (S s : {S::Sword, S::Arrow, S::Hammer, S::Bomb, S::Trap, S::Stomp, S::Lava, S::Water})
        cases.push_back({s, T::CoolingDown, 1, End::Alive, 0, 0, 0});
    // Drowned a moment ago (health -999): a strike or a blast still costs health but neither kills nor
    // scores again, and harmful objects leave the dead alone.
    cases.push_back({S::Sword, T::Dying, -1000, End::Corpse, 2, 200, 1});
    // -999 - 5 = -1004. The coins, score and kill are those of the drowning, and the blast no
    // longer removes the corpse.
    cases.push_back({S::Bomb, T::Dying, -1004, End::Corpse, 2, 200, 1});
    cases.push_back({S::Trap, T::Dying, -999, End::Corpse, 2, 200, 1});
    cases.push_back({S::Lava, T::Dying, -999, End::Corpse, 2, 200, 1});
    // A skeleton lying down or getting up takes health like anyone.
    for (S s : {S::Sword, S::Arrow, S::Stomp})
        cases.push_back({s, T::SkeletonDown, 0, End::Corpse, 2, 200, 1});
    cases.push_back({S::Bomb, T::SkeletonDown, -4, End::Gore, 0, 200, 1});
    // A risen skeleton collapses instead; only a blast takes its health.
    for (S s : {S::Sword, S::Arrow, S::Hammer, S::Trap, S::Stomp, S::Lava, S::Water})
        cases.push_back({s, T::SkeletonUp, 1, End::Alive, 0, 0, 0});
    // The blast deals its 5 points in full, so it ends as for a plain enemy: 1 - 5 = -4, and no
    // body is left.
    cases.push_back({S::Bomb, T::SkeletonUp, -4, End::Gore, 0, 200, 1});
    return cases;
}

TEST_F(EnemiesDamageTest, DamageBySourceAndState) {
    for (const DamageCase& c : damageCases()) {
        SCOPED_TRACE(std::string(name(c.source)) + " on " + name(c.state));
        // Score and kills are static and would otherwise add up from case to case.
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        // makeManagers has just built a new controller, so the value set in the constructor is
        // gone.
        controller->attackDamage = 1;
        engine::Object& feet = make("Feet");
        // This tag marks the attacker as the hero's feet, which makes the hit a stomp.
        feet.setTag("PlayerStrumper");

        std::string extra;
        if (c.state == State::Shielded) extra = R"(, { "type": "GoblinsMelee", "fields": { "hasShield": true } })";
        if (c.state == State::SkeletonDown) extra = R"(, { "type": "SkeletonRiseAndDead" })";
        if (c.state == State::SkeletonUp)
            extra = R"(, { "type": "SkeletonRiseAndDead", "fields": { "stillRising": false } })";
        game::EnemiesDamage& d = spawn(enemyJson(extra));
        // Every skeleton starts lying down; this one has finished its rise.
        if (c.state == State::SkeletonUp) enemy->get<game::SkeletonRiseAndDead>()->stillRising = false;

        // A hit of 0 points costs no health but starts the cool-down, so the real hit that follows
        // is ignored.
        if (c.state == State::CoolingDown) d.TakeDamage(&controller->object(), 0, false, false);
        if (c.state == State::Dying) {
            d.TakeDamage(nullptr, 1000, false, true);
            // 0.6 s outlasts the 0.5 s cool-down, so the next hit is judged by the enemy being
            // dead and not by the wait. The drowned enemy's coins have fallen by then.
            runSeconds(0.6);
        }
        // Sword, stomp, bomb and water call TakeDamage directly, the last two with no attacker, a
        // blast with the third argument true and water with the fourth. Objects that hurt by touch
        // go through EnemiesAlsoSuffer, which reads their HurtPlayer and can refuse them.
        switch (c.source) {
        case Source::Sword:
            d.TakeDamage(&controller->object(), controller->attackDamage, false, false);
            break;
        case Source::Arrow:
            d.EnemiesAlsoSuffer(harmful("playerArrow(Clone)", "Default", 1));
            break;
        case Source::Hammer:
            d.EnemiesAlsoSuffer(harmful("Hammer(Clone)", "Default", 2));
            break;
        case Source::Bomb:
            d.TakeDamage(nullptr, 5, true, false);
            break;
        case Source::Trap:
            d.EnemiesAlsoSuffer(harmful("Saw", "Traps", 1));
            break;
        case Source::Stomp:
            d.TakeDamage(&feet, 1, false, false);
            break;
        case Source::Lava:
            // With 0 points only the instantDeath flag can kill.
            d.EnemiesAlsoSuffer(harmful("Lava", "Default", 0, true));
            break;
        case Source::Water:
            d.TakeDamage(nullptr, 1000, false, true);
            break;
        }
        // Health read before a blast takes the body away.
        const float health = d.currentHealth;
        // Long enough for the coins, which fall about 0.3 s after the death, and for a blast to
        // take the body away.
        runSeconds(0.5);

        EXPECT_FLOAT_EQ(health, c.health);
        End end = End::Alive;
        // Asked first, because a destroyed enemy has no component left to read.
        if (!enemy) {
            end = End::Gore;
        } else if (enemy->get<game::EnemiesDamage>()->dead) {
            end = End::Corpse;
        }
        EXPECT_EQ(end, c.end);
        if (end == End::Corpse) {
            EXPECT_EQ(enemy->layer(), engine::Layers::index("Remains"));
        }
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(G::currentScore, c.score);
        EXPECT_EQ(G::killedEnemiesLvl, c.kills);
    }
}

// --- Cool-down and contacts -------------------------------------------------------------------------

TEST_F(EnemiesDamageTest, EachIgnoredHitRestartsTheCoolDown) {
    game::EnemiesDamage& d = spawn(enemyJson("", 5));
    struct Strike {
        double after; // seconds after the previous strike
        float health;
    };
    // 0.4 s apart: the second is ignored and starts the wait again, so the third is ignored too; a strike
    // 0.6 s after that lands.
    for (const Strike& s : std::vector<Strike>{{0, 4}, {0.4, 4}, {0.4, 4}, {0.6, 3}}) {
        // The strikes fall at 0, 0.4, 0.8 and 1.4 s. The third comes 0.8 s after the last one that
        // landed, yet is ignored, because the wait counts from the ignored strike at 0.4 s.
        runSeconds(s.after);
        d.TakeDamage(&controller->object(), 1, false, false);
        EXPECT_FLOAT_EQ(d.currentHealth, s.health);
    }
}

TEST_F(EnemiesDamageTest, AStrikeAndAStompInOneFrameCountOneKill) {
    engine::Object& feet = make("Feet");
    feet.setTag("PlayerStrumper");
    game::EnemiesDamage& d = spawn(enemyJson());
    d.TakeDamage(&controller->object(), 1, false, false);
    // The first strike has already used up the single point of health; this one comes with no
    // frame in between and must not count the death again.
    d.TakeDamage(&feet, 1, false, false);
    runSeconds(0.5);
    EXPECT_TRUE(d.dead);
    EXPECT_EQ(G::killedEnemiesLvl, 1);
    EXPECT_EQ(G::currentScore, 200);
    EXPECT_EQ(coins(), 2);
}

TEST_F(EnemiesDamageTest, StandingInAHarmfulTriggerHurtsOncePerOverlap) {
    game::EnemiesDamage& d = spawn(enemyJson("", 5));
    engine::Object& saw = harmful("Saw", "Traps", 1);
    // Here the contact comes from the physics, so the saw needs a trigger box of its own; 2 by 2
    // covers the enemy's 0.8 by 1.
    auto& box = saw.add<engine::BoxCollider>();
    box.setSize({2, 2});
    box.setTrigger(true);
    // Four cool-downs long: damage repeated during the overlap would show as less than 4 health.
    runSeconds(2);
    EXPECT_FLOAT_EQ(d.currentHealth, 4);
    // Out of the trap for more than the cool-down, back in: one more point.
    saw.setPosition({10, 0, 0});
    // Longer than the 0.5 s cool-down, so the second contact is not ignored for coming too early.
    runSeconds(0.7);
    saw.setPosition({0, 0, 0});
    runSeconds(1);
    EXPECT_FLOAT_EQ(d.currentHealth, 3);
}

TEST_F(EnemiesDamageTest, TheAttackerFilterSparesEnemiesAndTraps) {
    struct FilterCase {
        const char* name;
        const char* layer;
        bool enemyParent;
        bool heroOnly;
        bool hurts;
    };
    for (const FilterCase& c : std::vector<FilterCase>{{"an enemy's weapon", "Enemies", true, false, false},
                                                       {"a trap", "Traps", false, false, true},
                                                       {"a trap on a hero-only enemy", "Traps", false, true, false},
                                                       {"the hero's arrow", "Default", false, true, true}}) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        makeManagers();
        game::EnemiesDamage& d = spawn(enemyJson("", 3, c.heroOnly ? R"(, "onlyRecieveDamageFromPlayer": true)" : ""));
        // Name and points are the same in all cases, so only the layer, the parent and the enemy's
        // own filter can change the outcome.
        engine::Object& thing = harmful("Thing", c.layer, 1);
        if (c.enemyParent) {
            // The weapon hangs under an object tagged "Enemy", as one held by a goblin would.
            engine::Object& holder = make("Goblin");
            holder.setTag("Enemy");
            thing.attachTo(&holder);
        }
        d.EnemiesAlsoSuffer(thing);
        EXPECT_EQ(d.currentHealth < 3, c.hurts);
    }
}

TEST_F(EnemiesDamageTest, TheHitFlashShowsForATenthOfASecond) {
    auto flash = std::make_shared<engine::Material>("flash");
    game::EnemiesDamage& d = spawn(enemyJson("", 3));
    auto* view = enemy->get<engine::SpriteView>();
    // Kept to compare afterwards: the view must get this same material back, not a copy.
    const auto normal = view->material;
    d.hitmaterial = flash;
    d.TakeDamage(nullptr, 1, false, false);
    // Read without running a frame, so the flash must begin inside TakeDamage.
    EXPECT_FLOAT_EQ(view->material->getFloat("_IsHit"), 1);
    runSeconds(0.15);
    EXPECT_EQ(view->material, normal);
}

// --- Kinds ------------------------------------------------------------------------------------------

TEST_F(EnemiesDamageTest, AShieldedSkeletonBlocksFromTheFrontAndCollapsesFromBehind) {
    struct SideCase {
        const char* name;
        float attackerX;
        bool stoned;
    };
    for (const SideCase& c : std::vector<SideCase>{{"front", 2, true}, {"behind", -2, false}}) {
        SCOPED_TRACE(c.name);
        world().destroyAll();
        makeManagers();
        // Facing right (+1): the hero's arrow from the right meets the shield.
        game::EnemiesDamage& d = spawn(enemyJson(R"(, { "type": "SkeletonRiseAndDead" },
            { "type": "SkeletonMelee", "fields": { "hasShield": true } })",
                                                 3));
        engine::Object& arrow = harmful("playerArrow(Clone)", "Default", 1);
        // The enemy stands at 0 facing +1, so an arrow at 2 comes from the front and one at -2
        // from behind.
        arrow.setPosition({c.attackerX, 0, 0});
        d.EnemiesAlsoSuffer(arrow);
        // Neither side costs health: the shield stops the one and the collapse takes the place of
        // the other.
        EXPECT_FLOAT_EQ(d.currentHealth, 3);
        EXPECT_EQ(enemy->get<game::SkeletonMelee>()->isStoned, c.stoned);
        EXPECT_EQ(d.isShielded, c.stoned);
        EXPECT_EQ(d.AttackFromBehind, !c.stoned);
        // Water has no attacker: the side last judged decides, and the hit does not fail.
        runSeconds(0.6);
        // 1000 points would far exceed the 3 health, so an unchanged 3 shows that the hit was
        // refused in both cases.
        d.TakeDamage(nullptr, 1000, false, true);
        EXPECT_FLOAT_EQ(d.currentHealth, 3);
    }
}

TEST_F(EnemiesDamageTest, ADeadRiderLeavesAGoblinThatCannotBeHurtAtOnceAndAnAngryBoar) {
    constexpr const char* goblin = R"({ "name": "GoblinHalbered", "tag": "Enemy", "layer": "Enemies",
      "components": [ { "type": "EnemiesDamage", "fields": { "currentHealth": 2 } } ],
      "children": [ { "name": "Head", "components": [ { "type": "JumperStrumper" } ] } ] })";
    constexpr const char* boar = R"({ "name": "Boar", "components": [ { "type": "AnimalsAITree" } ] })";
    game::EnemiesDamage& d =
        spawn(enemyJson(R"(, { "type": "GoblinsMelee", "fields": { "isRider": true } })"), {3, 0, 0});
    // Both templates must be set before the hit, because the rider's death creates them within
    // TakeDamage.
    d.goblinHalbered = gamekit::templateFrom(goblin, "Test/Goblin");
    d.boar = gamekit::templateFrom(boar, "Test/Boar");
    // Mirrored so that the checks can tell a copied facing from the templates' own scale.
    enemy->setLocalScale({-1, 1, 1});
    // Differs from the preset 2, so a 3 on the new goblin can only come from this rider.
    enemy->findInChildren<game::JumperStrumper>()->realmulti = 3;
    // The 1 point of attackDamage uses up the rider's 1 health. The goblin and the boar are looked
    // up at once, with no frame run.
    d.TakeDamage(&controller->object(), 1, false, false);

    engine::Object* left = world().findByName("GoblinHalbered(Clone)");
    engine::Object* beast = world().findByName("Boar(Clone)");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(left->localScale().x, -1);
    EXPECT_EQ(beast->localScale().x, -1);
    EXPECT_EQ(left->position().x, 3);
    auto* stomps = left->findInChildren<game::JumperStrumper>();
    // The new goblin gets the rider's stomp multiplier in both fields, so the hero's combo goes
    // on.
    EXPECT_EQ(stomps->multiplier, 3);
    EXPECT_EQ(stomps->realmulti, 3);
    auto* tree = beast->get<game::AnimalsAITree>();
    EXPECT_TRUE(tree->isAgressive);
    EXPECT_TRUE(tree->isGoblinBoar);
    EXPECT_EQ(G::killedEnemiesLvl, 1);

    auto* newGoblin = left->get<game::EnemiesDamage>();
    runFrames(1);
    // One frame after its birth the goblin ignores even a blast and keeps its 2 health.
    newGoblin->TakeDamage(nullptr, 1, true, false);
    EXPECT_FLOAT_EQ(newGoblin->currentHealth, 2);
    // The rider is gone before its coins would fall.
    runSeconds(0.6);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(coins(), 0);
    // The same hit 0.6 s later lands: 2 - 1 = 1.
    newGoblin->TakeDamage(nullptr, 1, true, false);
    EXPECT_FLOAT_EQ(newGoblin->currentHealth, 1);
}

TEST_F(EnemiesDamageTest, TheHeroAngersEveryAnimalOnlyByHurtingOneThatProvokes) {
    struct AnimalCase {
        const char* name;
        const char* fields;
        bool byHero;
        bool allAngry;
    };
    for (const AnimalCase& c : std::vector<AnimalCase>{{"boar by the sword", R"({ "isBoar": true })", true, true},
                                                       {"spider by the sword", R"({ "isSpider": true })", true, false},
                                                       {"rider's boar", R"({ "isGoblinBoar": true })", true, false},
                                                       {"boar by a trap", R"({ "isBoar": true })", false, false}}) {
        SCOPED_TRACE(c.name);
        // agressiveAnimals is static; left raised by the boar case it would spoil the three that
        // follow.
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        game::EnemiesDamage& d =
            spawn(enemyJson(std::string(R"(, { "type": "AnimalsAITree", "fields": )") + c.fields + " }", 3));
        if (c.byHero)
            d.TakeDamage(&controller->object(), 1, false, false);
        else
            d.EnemiesAlsoSuffer(harmful("Saw", "Traps", 1));
        // The animal that was hurt turns angry whoever did it; whether the others join in is the
        // global flag checked next.
        EXPECT_TRUE(enemy->get<game::AnimalsAITree>()->isAgressive);
        EXPECT_EQ(G::agressiveAnimals, c.allAngry);
    }
}

// --- The two deaths ---------------------------------------------------------------------------------

TEST_F(EnemiesDamageTest, ACorpseLosesItsHurtBoxHeadAndLightAndDropsItsCoinsLater) {
    game::EnemiesDamage& d = spawn(enemyJson());
    d.TakeDamage(&controller->object(), 1, false, false);
    // The three children are checked straight after the hit, with no frame run, so they must go
    // off within TakeDamage itself.
    EXPECT_FALSE(enemy->findChild("HurtP")->ownActive());
    EXPECT_FALSE(enemy->findChild("Head")->ownActive());
    EXPECT_FALSE(enemy->findChild("Glow")->ownActive());
    EXPECT_EQ(d.multiNum, 2);
    EXPECT_EQ(enemy->get<engine::SpriteView>()->sortingOrder, 1);
    // No coin at 0.25 s and both at 0.35 s pin the drop between those two times.
    runSeconds(0.25);
    EXPECT_EQ(coins(), 0);
    runSeconds(0.1);
    EXPECT_EQ(coins(), 2);
}

TEST_F(EnemiesDamageTest, ABlastTearsTheBodyIntoItsPiecesAndABeeTakesItsCarrierWithIt) {
    constexpr const char* piece = R"({ "name": "Piece", "components": [] })";
    for (bool bee : {false, true}) {
        SCOPED_TRACE(bee ? "bee" : "goblin");
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        engine::Object& carrier = make("BeeCarrier");
        std::string json = enemyJson(bee ? "" : R"(, { "type": "DeadChecker" })");
        if (bee) {
            // 18 is the length of the text replaced, which must match what enemyJson writes to the
            // letter; if it is not found, replace throws. The bee thus carries its DeadChecker on
            // a child, the goblin on itself.
            json.replace(json.find("{ \"name\": \"Legs\" }"), 18,
                         R"({ "name": "Legs", "components": [ { "type": "DeadChecker" } ] })");
        }
        // Created under the carrier rather than through spawn, because the bee's death is meant to
        // reach its parent.
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Enemy"), &carrier);
        enemy = o;
        // A bee is known by its name, which its carrier's template gives it.
        if (bee) o->setName("Bee");
        runFrames(1);
        // The search covers the object itself as well as its children, so one call serves both
        // shapes.
        auto* pieces = o->findInChildren<game::DeadChecker>();
        ASSERT_NE(pieces, nullptr);
        pieces->bodyParts = {gamekit::templateFrom(piece, "Test/Piece"), gamekit::templateFrom(piece, "Test/Piece")};
        // A ref and not the plain reference, since the carrier may be destroyed and has to be
        // asked about afterwards.
        engine::Ref<engine::Object> carrierRef = &carrier;
        o->get<game::EnemiesDamage>()->TakeDamage(nullptr, 5, true, false);
        runSeconds(0.5);
        int n = 0;
        for (engine::Object* r : world().roots())
            if (r->name() == "Piece(Clone)") ++n;
        EXPECT_EQ(n, 2);
        EXPECT_FALSE(enemy);
        // The carrier goes with the bee but outlives the goblin, although both hang under it in
        // the same way.
        EXPECT_EQ(static_cast<bool>(carrierRef), !bee);
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(G::killedEnemiesLvl, 1);
    }
}

} // namespace
