// The hero body's judgement of harmful contacts, through real contacts: which touches become a hit, which
// the shield blocks, which the sword parries, and which the body leaves alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/enemies/damage/hurt_weapon.hpp"
#include "game/hero/body/shield_has_no_effect.hpp"
#include "game/hero/projectiles/player_arrow.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// What the player would notice right after the touch.
struct Outcome {
    // Read from two flags together, G::alreadyHurt and the controller's isHurt, so a hit that sets
    // just one of them does not count.
    bool hit;   // the hit is accepted and booked: hurt state, health check
    // Measured as the controller's newForce being exactly {-25, 5}.
    bool knock; // the knock-back impulse
    // Read from G::playerIsBlinking. The cases that start in the middle of a blink find it already
    // true, so there it says that the blink still runs, not that the touch began it.
    bool blink; // the hurt blink runs
    // Holds when hero.shieldFlash() is exactly 1 after the four frames. Unlike the other three, it
    // is compared even when the touch kills the hero.
    bool flash; // the shield's block flash
};
// The values stand in field order: hit, knock, blink, flash.
constexpr Outcome kHit{true, true, true, false};
// One contact can be judged twice with different answers: one judgement lets the hit in, the other
// blocks it and flashes the shield.
constexpr Outcome kHitThroughFlash{true, true, true, true};
// Serves two kinds of case: god mode, where the touch starts a blink and nothing else, and a touch
// during a running blink, where nothing new may happen.
constexpr Outcome kBlinkOnly{false, false, true, false};
constexpr Outcome kShock{false, false, false, true};
constexpr Outcome kNothing{false, false, false, false};

// Decides whether the hazard's collider is a trigger. The two kinds can end differently for the
// same setup, see the instant-death and god-mode rows of kCases.
enum class Touch { Collision, Trigger };
// Relative to a hero who faces right in this suite: Front puts the hazard at x 0.4, Back at x
// -0.4.
enum class Side { Front, Back };

// One row of the table: the setup before the touch and the outcome after it. The rows use
// designated initialisers, which must follow the order of the fields here, so a new field has to
// be placed where the existing rows still compile. The defaults describe an unguarded hero and a
// plain "Hurt" object on layer 0.
struct HurtCase {
    const char* name;
    Touch touch;
    Side side;
    Outcome expect;
    bool shield = false;
    bool sword = false;
    bool noEffect = false;
    bool god = false;
    bool instant = false;
    int layer = 0;
    // The tag marks the object as harmful: the "Ground" row keeps the HurtPlayer component and
    // still expects nothing.
    const char* tag = "Hurt";
    bool playerArrow = false;
    bool deathLine = false;
    bool blinking = false;
    // A weapon whose holder stands on the other side of the hero.
    bool weaponHeldFromOtherSide = false;
};

// Compares the whole text, not a part of it, so a reworded message in the game makes this return
// false.
bool logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
std::string caseName(const ::testing::TestParamInfo<HurtCase>& info) {
    return info.param.name;
}

// Joins the body kit's fixture with the table row, so that the single test body below can build
// any case.
class HurtJudgement : public bodykit::BodyTest, public ::testing::WithParamInterface<HurtCase> {};

// Sets the hero's state first, then builds the hazard around him, and lets real physics steps
// deliver the contact. No judgement method is called by hand here, which makes the order and
// number of contact callbacks part of what is tested.
TEST_P(HurtJudgement, TouchEndsInHitShockOrNothing) {
    const HurtCase& c = GetParam();
    engine::LogCapture log;
    G::lives = 4; // a death is not the last one: no death screen in this small scene
    bodykit::Hero hero = makeHero({.facingRight = true});
    controller->shieldEnabled = c.shield;
    G::godMode = c.god;
    // A swing is two flags, one on the body and one global; both are set before the hazard exists.
    if (c.sword) {
        hero.body->attacking = true;
        G::holdingSword = true;
    }
    if (c.blinking) {
        // Puts the hero into a running blink by hand: the start flag, the closed damage gate and
        // the global flag that the outcome reads. DeathLineHitsDuringTheBlink expects a full hit
        // in spite of the closed gate.
        hero.body->startBlinking = true;
        hero.body->canReciveDamage = false;
        G::playerIsBlinking = true;
    }

    // Facing right, the front is to the right.
    float x = c.side == Side::Front ? 0.4f : -0.4f;
    // Stays null for everything but the held weapon; the hazard then has no holder.
    engine::Object* holder = nullptr;
    if (c.weaponHeldFromOtherSide) {
        holder = &make("Enemy");
        // On the far side and three times as far out: for x 0.4 the holder stands at -1.2, behind
        // the hero, while the weapon itself touches him in front.
        holder->setPosition({-x * 3, 0, 0});
    }
    // The tag, layer and marker components are added after this call but before the next frame, so
    // the first contact already sees the finished object.
    engine::Object& h = hazard({x, 0, 0}, c.touch == Touch::Trigger, holder);
    h.setTag(c.tag);
    h.setLayer(c.layer);
    h.get<game::HurtPlayer>()->instantDeath = c.instant;
    if (c.noEffect) h.add<game::ShieldHasNoEffect>();
    if (c.playerArrow) {
        // The arrow gets both the component and the name of a spawned clone, so it looks like one
        // of the hero's own in either respect.
        h.add<game::PlayerArrow>();
        h.setName("playerArrows(Clone)");
    }
    if (c.deathLine) h.add<game::DeathLineScript>();
    if (c.weaponHeldFromOtherSide) h.add<game::HurtWeapon>();

    runFrames(4); // a few physics steps, well within the shield flash

    // An instant death that gets through is booked as a death: no hurt state or blink is left after it.
    const bool killed = c.instant && c.expect.hit && !c.god && !c.deathLine;
    // For example, InstantDeathCollision expects a hit and counts as killed, while
    // InstantDeathInFrontOfTheShieldIsBlocked is instant too but expects no hit, so the hero must
    // still live. God mode and the death line rule out this kind of death.
    EXPECT_EQ(controller->isDead, killed);
    // The death clears the hurt state, so checking these flags after a kill would fail although
    // the hit got through.
    if (!killed) {
        bool hit = G::alreadyHurt && controller->isHurt;
        // The same vector serves for front and back, because the hero faces right in all rows: the
        // push does not depend on the hazard's side.
        bool knock = controller->newForce == engine::Vec2{-25, 5};
        EXPECT_EQ(hit, c.expect.hit);
        EXPECT_EQ(knock, c.expect.knock);
        EXPECT_EQ(G::playerIsBlinking, c.expect.blink);
    }
    EXPECT_EQ(hero.shieldFlash() == 1.0f, c.expect.flash);
    bool instantLogged = logged(log, "Calling HurtControl from CheckHurtControl (instant death)");
    // The message belongs to the collision path. A trigger that kills at once, as in
    // InstantDeathTriggerKillsThroughTheShield, must leave it out, and so must a blocked or
    // god-mode collision.
    EXPECT_EQ(instantLogged, c.instant && c.touch == Touch::Collision && c.expect.hit && !c.god);
    // A case may end in the right state and still have logged an error on the way; that fails too.
    for (const engine::LogLine& l : log.lines())
        EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
}

// Rows that differ in the touch alone show where the two rules part. An instant death in front of
// the raised shield is blocked as a collision (kShock) but kills as a trigger (kHitThroughFlash).
// In god mode a collision gives kBlinkOnly, while a trigger gives the full kHit with its
// knock-back.
const std::vector<HurtCase> kCases = {
    // Colliding objects and the rule they share with lasting trigger contacts.
    {.name = "CollisionFromBehind", .touch = Touch::Collision, .side = Side::Back, .expect = kHit},
    {.name = "CollisionInFront", .touch = Touch::Collision, .side = Side::Front, .expect = kHit},
    {.name = "CollisionInFrontOfTheShield",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kShock,
     .shield = true},
    {.name = "CollisionBehindTheShield", .touch = Touch::Collision, .side = Side::Back, .expect = kHit, .shield = true},
    {.name = "CollisionThroughTheShieldWhenItHasNoEffect",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kHit,
     .shield = true,
     .noEffect = true},
    {.name = "CollisionInFrontOfTheSwingingSword",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kNothing,
     .sword = true},
    {.name = "CollisionBehindTheSwingingSword",
     .touch = Touch::Collision,
     .side = Side::Back,
     .expect = kHit,
     .sword = true},
    {.name = "InstantDeathInFrontOfTheShieldIsBlocked",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kShock,
     .shield = true,
     .instant = true},
    {.name = "InstantDeathCollision", .touch = Touch::Collision, .side = Side::Front, .expect = kHit, .instant = true},
    {.name = "GodModeCollisionOnlyBlinks",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kBlinkOnly,
     .god = true},
    {.name = "GodModeInstantDeathCollisionOnlyBlinks",
     .touch = Touch::Collision,
     .side = Side::Back,
     .expect = kBlinkOnly,
     .god = true,
     .instant = true},
    {.name = "CollisionOnLayer6IsLeftToTheObject",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kNothing,
     .layer = 6},
    {.name = "CollisionOnLayer7IsLeftToTheObject",
     .touch = Touch::Collision,
     .side = Side::Back,
     .expect = kNothing,
     .layer = 7},
    {.name = "CollisionWithSomethingNotHurtful",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kNothing,
     .tag = "Ground"},
    {.name = "CollisionWithOwnArrow",
     .touch = Touch::Collision,
     .side = Side::Front,
     .expect = kNothing,
     .playerArrow = true},
    {.name = "CollisionDuringTheBlink",
     .touch = Touch::Collision,
     .side = Side::Back,
     .expect = kBlinkOnly,
     .blinking = true},
    // Triggers: the rule of the touch that begins, then the lasting-contact rule.
    {.name = "TriggerInFront", .touch = Touch::Trigger, .side = Side::Front, .expect = kHit},
    {.name = "TriggerFromBehind", .touch = Touch::Trigger, .side = Side::Back, .expect = kHit},
    {.name = "TriggerInFrontOfTheShield",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kShock,
     .shield = true},
    {.name = "InstantDeathTriggerKillsThroughTheShield",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kHitThroughFlash,
     .shield = true,
     .instant = true},
    {.name = "TriggerThroughTheShieldWhenItHasNoEffect",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kHit,
     .shield = true,
     .noEffect = true},
    {.name = "TriggerInFrontOfTheSwingingSword",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kNothing,
     .sword = true},
    {.name = "GodModeTriggerStillKnocksBack",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kHit,
     .god = true},
    {.name = "TriggerOnLayer6IsLeftToTheObject",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kNothing,
     .layer = 6},
    {.name = "TriggerOnLayer7IsLeftToTheObject",
     .touch = Touch::Trigger,
     .side = Side::Back,
     .expect = kNothing,
     .layer = 7},
    {.name = "TriggerWithOwnSpentArrow",
     .touch = Touch::Trigger,
     .side = Side::Back,
     .expect = kNothing,
     .playerArrow = true},
    {.name = "DeathLineHitsDuringTheBlink",
     .touch = Touch::Trigger,
     .side = Side::Back,
     .expect = kHit,
     .deathLine = true,
     .blinking = true},
    {.name = "TriggerDuringTheBlink",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kBlinkOnly,
     .blinking = true},
    // A weapon's side is its holder's: held from behind, it gets past the shield.
    // (The lasting contact is judged by the weapon itself, in front: the shield then flashes.)
    {.name = "WeaponHeldFromBehindPassesTheShield",
     .touch = Touch::Trigger,
     .side = Side::Front,
     .expect = kHitThroughFlash,
     .shield = true,
     .weaponHeldFromOtherSide = true},
};

// The row's name ends the test's name, as in
// Body/HurtJudgement.TouchEndsInHitShockOrNothing/CollisionFromBehind, which can be used as a
// filter to run one row.
INSTANTIATE_TEST_SUITE_P(Body, HurtJudgement, ::testing::ValuesIn(kCases), caseName);

} // namespace

namespace {

// Calls the body's judgement methods directly, one at a time, where the suite above goes through
// physics. This gives control over the state between two blows.
class BodyHarm : public bodykit::BodyTest {
protected:
    // A harmful thing without a collider, for the judgements the tests call themselves.
    engine::Object& thing(float x) {
        // Without a collider no physics contact can add a second judgement to the one the test
        // asks for. Each call makes a new object, so two blows in one test come from two
        // attackers.
        engine::Object& o = make("Thing");
        o.setTag("Hurt");
        o.setPosition({x, 0, 0});
        o.add<game::HurtPlayer>().DamagePoints = 1;
        return o;
    }
};

// The side comes from comparing x positions with the facing. At equal x the attacker counts as
// behind, whichever way the hero faces.
TEST_F(BodyHarm, AttackerSideFollowsFacingAndEqualXIsBehind) {
    struct Case {
        bool facingRight;
        float attackerX;
        bool front;
    };
    const std::vector<Case> cases = {
        {true, 1, true}, {true, -1, false}, {true, 0, false}, {false, -1, true}, {false, 1, false}, {false, 0, false},
    };
    // One hero serves all cases, so the flags of the case before are still set when the next
    // begins; the method has to write both of them again.
    bodykit::Hero hero = makeHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "facingRight " << c.facingRight << " attacker x " << c.attackerX);
        controller->facingRight = c.facingRight;
        hero.body->CheckAttackerPosition(thing(c.attackerX));
        EXPECT_EQ(hero.body->isAttackedFromFront, c.front);
        // The two flags are opposites: exactly one of them holds after a call.
        EXPECT_EQ(hero.body->isAttackedFromBack, !c.front);
    }
}

// A separate method and flag from the attacker's side above, with the same reading: an enemy at
// the hero's own x is not in front.
TEST_F(BodyHarm, EnemyInFrontIsOnTheFacingSide) {
    struct Case {
        bool facingRight;
        float x;
        bool inFront;
    };
    const std::vector<Case> cases = {
        {true, 1, true}, {true, -1, false}, {false, -1, true}, {false, 1, false}, {true, 0, false}};
    bodykit::Hero hero = makeHero();
    for (const Case& c : cases) {
        controller->facingRight = c.facingRight;
        hero.body->CheckIfEnemyIsInFront(thing(c.x));
        EXPECT_EQ(hero.body->enemyIsInFront, c.inFront) << c.facingRight << " " << c.x;
    }
}

TEST_F(BodyHarm, ShieldBlockHoldsOnlyWhileItFacesTheBlow) {
    bodykit::Hero hero = makeHero({.facingRight = true});
    runFrames(1);
    controller->shieldEnabled = true;
    hero.body->CheckHurtControl(thing(1));
    // The block closes the damage gate. It must not stay closed for a blow from another side,
    // which the second call checks.
    EXPECT_FALSE(hero.body->canReciveDamage);
    EXPECT_FALSE(G::alreadyHurt);
    // The next blow from behind finds the guard down at the back and lands.
    hero.body->CheckHurtControl(thing(-1));
    EXPECT_TRUE(G::alreadyHurt);
    EXPECT_TRUE(controller->isHurt);
}

// Both blows come from the front, so the lowered shield is the sole difference between them. If
// the gate closed by the first block were not opened again, the second blow would be lost.
TEST_F(BodyHarm, LoweringTheShieldRestoresTheGuardForTheNextBlow) {
    bodykit::Hero hero = makeHero({.facingRight = true});
    runFrames(1);
    controller->shieldEnabled = true;
    hero.body->CheckHurtControl(thing(1));
    controller->shieldEnabled = false;
    hero.body->CheckHurtControl(thing(1));
    EXPECT_TRUE(G::alreadyHurt);
}

TEST_F(BodyHarm, HitOnTheGliderOnlyCostsTheGlider) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    controller->isOnHangglider = true;
    hero.body->CheckHurtControl(thing(1));
    // The blink starts as after a hit, but neither hurt flag may be set.
    EXPECT_TRUE(G::playerIsBlinking);
    EXPECT_FALSE(G::alreadyHurt);
    EXPECT_FALSE(controller->isHurt);
}

TEST_F(BodyHarm, DeadHeroTakesNoHit) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    controller->isDead = true;
    // Enters at HurtControl, past CheckHurtControl, so the refusal of a dead hero has to hold
    // without the earlier check.
    hero.body->HurtControl(thing(1));
    EXPECT_FALSE(G::alreadyHurt);
    EXPECT_FALSE(G::playerIsBlinking);
}

TEST_F(BodyHarm, GodModeOnTheTrolleyOnlyBlinksWhateverTheShield) {
    bodykit::Hero hero = makeHero({.facingRight = true});
    runFrames(1);
    G::godMode = true;
    G::playerOnTrolley = true;
    controller->shieldEnabled = true;
    hero.body->HurtInTrolley(thing(1));
    EXPECT_TRUE(G::playerIsBlinking);
    EXPECT_FALSE(G::alreadyHurt);
    // The thing stands in front of the raised shield, where a block could flash. God mode is
    // decided before that, so the flash stays at 0.
    EXPECT_EQ(hero.shieldFlash(), 0.0f);
}

TEST_F(BodyHarm, JudgementWaitsForTheShieldItCanFind) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    // A frame follows the destroy call so that the shield is gone when the blow is judged. The
    // blow is then dropped without a hurt, even though nothing guards the hero.
    world().destroy(&hero.shield->object());
    runFrames(1);
    hero.body->CheckHurtControl(thing(1));
    EXPECT_FALSE(G::alreadyHurt);
}

TEST_F(BodyHarm, ShieldFlashEndsAFifthOfASecondAfterTheFirstOfSeveralBlocks) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    hero.shield->ShieldShock();
    EXPECT_EQ(hero.shieldFlash(), 1.0f);
    // The second block comes 0.06 s after the first and the check another 0.06 s later, so a
    // repeated block must not prolong the flash.
    runSeconds(0.06);
    hero.shield->ShieldShock();
    // Each block schedules its own end, so the first one's ends the flash of both.
    runSeconds(0.06);
    EXPECT_EQ(hero.shieldFlash(), 0.0f);
    // The flash belongs to this shield's own material.
    EXPECT_TRUE(hero.shieldSprite->hasOwnMaterial());
}

TEST_F(BodyHarm, ShieldColliderFollowsRaisingAndLowering) {
    bodykit::Hero hero = makeHero();
    auto& collider = hero.shield->object().add<engine::CapsuleCollider>();
    collider.setTrigger(true);
    // The shield switches the collider held in this field, so the test hands it one of its own.
    hero.shield->shieldCollider = &collider;
    // Lowering comes first, so that raising afterwards has to turn a disabled collider on again.
    hero.shield->DeactivateShield();
    EXPECT_FALSE(collider.enabled());
    hero.shield->ActivateShield();
    EXPECT_TRUE(collider.enabled());
}

} // namespace
