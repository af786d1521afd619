// The hero's attacks on a real hero body: the attack button fires the swing trigger, the attack state's
// hook lands the sword strike once inside the swing, and the strike works what lies in its circle.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/switches/lever.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The kit's parameters with a swing state that carries the attack hook.
constexpr const char* swingController = R"({
  "name": "HeroSwing",
  "parameters": )" HERO_KIT_PARAMETERS R"(,
  "layers": [
    { "name": "Base", "default": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Swing", "clip": "Hit", "length": 0.4, "hooks": ["AttackProceede"], "transitions": [{"to": "Idle", "exitTime": 1.0}]},
        {"name": "SwingWalking", "clip": "Hitwalking", "length": 0.4, "transitions": [{"to": "Idle", "exitTime": 1.0}]} ],
      "anyState": [ {"to": "Swing", "conditions": [{"param": "hit", "op": "trigger"}]},
                    {"to": "Swing", "conditions": [{"param": "jumpHit", "op": "trigger"}]} ] } ]
})";

// A swing so short that one frame runs past the strike's window straight to the state's end.
constexpr const char* blinkSwingController = R"({
  "name": "HeroBlinkSwing",
  "parameters": )" HERO_KIT_PARAMETERS R"(,
  "layers": [
    { "name": "Base", "default": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Swing", "clip": "Hit", "length": 0.005, "hooks": ["AttackProceede"], "transitions": [{"to": "Idle", "exitTime": 1.0}]},
        {"name": "SwingWalking", "clip": "Hitwalking", "length": 0.4, "transitions": [{"to": "Idle", "exitTime": 1.0}]} ],
      "anyState": [ {"to": "Swing", "conditions": [{"param": "hit", "op": "trigger"}]} ] } ]
})";

// The tests also use this key to throw bombs and shoot the bow; what it does depends on the item
// in hand.
constexpr const char* strikeKey = "ctrl";

// A hero on flat ground holding the sword, with one struck object placed relative to the attack point.
class AttacksTest : public ::testing::Test {
protected:
    // Builds the scene with a target box (tag, offset from the attack point) and settles the hero.
    engine::Object& setUp(const std::string& tag, engine::Vec2 offset) {
        herokit::SceneSpec spec;
        // The box starts out of the way at height 5, since the attack point isn't known until the
        // hero exists. It is moved to its real place further down.
        spec.boxes.push_back({{0, 5}, {0.3f, 0.3f}, 0, 0, tag, "Target"});
        w = std::make_unique<herokit::HeroWorld>(std::map<std::string, herokit::SceneSpec>{{"Map01", spec}});
        w->load("Map01");
        w->animator().setController(engine::AnimController::fromJson(swingController));
        engine::Object& target = *w->world().findByName("Target");
        // As a trigger the target can be found by the strike but doesn't push or carry the hero,
        // who may overlap it.
        target.get<engine::BoxCollider>()->setTrigger(true);
        // The attack point is found by position in the hierarchy, the fourth child of the hero's
        // first child. Reordering the hero's parts in the kit would silently shift every offset in
        // these tests.
        const engine::Vec3 at = w->hero().child(0)->child(3)->position();
        // Above the ground, so the settling hero does not move the attack point's height.
        target.setPosition({at.x + offset.x, at.y + offset.y, 0});
        // The strike finds colliders on these layers only. A target moved to another layer would
        // be missed however close it is.
        w->pc().contactFilter.mask = engine::Layers::mask({"Default", "Enemies"});
        G::holdingSword = true;
        w->settle();
        return target;
    }
    // A frame is 0.02 s, so the 2 + 30 frames last 0.64 s. That outlasts the swing of 0.4 s, and
    // the hero accepts another strike right after it, as the lever test needs.
    void strike() {
        w->press(strikeKey);
        w->frames(2);
        w->release(strikeKey);
        // The swing lasts 0.4 s.
        w->frames(30);
    }
    // Owns the world of the current case; a new setUp or the end of the test destroys it together
    // with everything in it.
    std::unique_ptr<herokit::HeroWorld> w;
};

TEST_F(AttacksTest, StrikeLightsACheckpointOnlyWithinReach) {
    struct Case {
        const char* name;
        engine::Vec2 offset;
        bool lit;
    };
    const std::vector<Case> cases = {
        {"at the attack point", {0, 0}, true},
        {"at the edge of the circle", {0.55f, 0}, true},
        {"beyond the circle", {2.0f, 0}, false},
        {"far above", {0, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        engine::Object& bowl = setUp("CheckPoint", c.offset);
        // The component is added after the hero has settled, so nothing but the strike can light
        // it. The last-checkpoint state has to follow the lighting in both directions.
        auto& cp = bowl.add<game::CheckPoint>();
        strike();
        EXPECT_EQ(cp.alreadyActivated, c.lit);
        EXPECT_EQ(cp.isLastCheckPoint(), c.lit);
    }
}

// A lever flips at each hit, which makes it a counter. Were it hit twice within one swing, it
// would end where it began and the first check would fail. The second strike turns it back, so a
// new swing does count again.
TEST_F(AttacksTest, StrikeMovesALeverOncePerSwing) {
    engine::Object& o = setUp("Lever", {0, 0});
    auto& lever = o.add<game::Lever>();
    ASSERT_TRUE(lever.leverIsOff);
    strike();
    EXPECT_FALSE(lever.leverIsOff);
    strike();
    EXPECT_TRUE(lever.leverIsOff);
}

TEST_F(AttacksTest, NoStrikeWhenTheHeroCannotFight) {
    struct Case {
        const char* name;
        bool swimming;
        bool dead;
        bool sword;
    };
    const std::vector<Case> cases = {
        {"swimming", true, false, true},
        {"dead", false, true, true},
        {"bare hands", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        // The target lies right at the attack point, where a normal strike would light it. The
        // hero's state alone can prevent that, and the check on isAttacking shows that the attack
        // doesn't even begin.
        engine::Object& bowl = setUp("CheckPoint", {0, 0});
        auto& cp = bowl.add<game::CheckPoint>();
        // setUp has just put the sword in hand, so the case's own value has to be set after it.
        G::holdingSword = c.sword;
        w->pc().isSwimming = c.swimming;
        w->pc().isDead = c.dead;
        // One step lets the controller take in the new state (item in hand, input bindings).
        w->frames(1);
        strike();
        EXPECT_FALSE(cp.alreadyActivated);
        EXPECT_FALSE(w->pc().isAttacking);
    }
}

TEST_F(AttacksTest, PressFiresTheSwingAndHonoursTheCoolDown) {
    setUp("Untagged", {0, 5});
    auto& pc = w->pc();
    w->press(strikeKey);
    w->frames(1);
    EXPECT_TRUE(pc.isAttacking);
    ASSERT_NE(w->animator().currentState(0), nullptr);
    EXPECT_EQ(w->animator().currentState(0)->name, "Swing");
    const double cooledAt = pc.nextAttackTime;
    // nextAttackTime is the game time from which a press counts again, one attack interval after
    // the accepted press. The tolerance of 0.03 s covers the frame of 0.02 s that passes around
    // it.
    EXPECT_NEAR(cooledAt - w->app().clock().gameTime(), 1.0 / pc.attackRate, 0.03);
    // A second press inside the cool-down changes nothing.
    w->release(strikeKey);
    w->frames(1);
    w->press(strikeKey);
    w->frames(1);
    // The second press comes two frames after the first was read. An exact comparison is right
    // here, since a refused press must not write to the value at all.
    EXPECT_DOUBLE_EQ(pc.nextAttackTime, cooledAt);
    // The strike itself clears the pending attack and the body's swing flag at the state's end.
    w->frames(30);
    EXPECT_FALSE(pc.isAttacking);
    EXPECT_FALSE(w->hero().get<game::PlayerOneScript>()->attacking);
}

TEST_F(AttacksTest, ShieldHeldTooLongDropsUntilPressedAgain) {
    setUp("Untagged", {0, 5});
    G::hasShield = true;
    // The shield may be held for 0.5 s. It is still up at 0.2 s and down at 0.7 s, with the button
    // held all the while. canShield then blocks it until a release resets it and the timer, so a
    // continued hold can't raise it again.
    G::shieldingTime = 0.5f;
    auto& pc = w->pc();
    w->press("period");
    w->seconds(0.2);
    EXPECT_TRUE(pc.shieldEnabled);
    EXPECT_TRUE(w->anim("shield"));
    // Past the allowed time the shield goes down although the button is still held.
    w->seconds(0.5);
    EXPECT_FALSE(pc.shieldEnabled);
    EXPECT_FALSE(w->anim("shield"));
    EXPECT_FALSE(pc.canShield);
    w->release("period");
    w->frames(2);
    EXPECT_TRUE(pc.canShield);
    EXPECT_FLOAT_EQ(pc.shieldingTimer, 0);
    w->press("period");
    w->frames(2);
    EXPECT_TRUE(pc.shieldEnabled);
}

// hasShield isn't set, so the press must not even count as shielding. That is stricter than merely
// not showing the shield.
TEST_F(AttacksTest, NoShieldWithoutOwningIt) {
    setUp("Untagged", {0, 5});
    w->press("period");
    w->frames(5);
    EXPECT_FALSE(w->pc().isShielding);
    EXPECT_FALSE(w->pc().shieldEnabled);
}

TEST_F(AttacksTest, TouchBombShortCutThrowsOnlyAfterAHoldPastItsLimit) {
    struct Press {
        int heldFrames;
        int pauseFramesAfter;
    };
    struct Case {
        const char* name;
        std::vector<Press> presses;
        int bombsThrown;
    };
    // The limit is 0.5 s, 25 frames; the disarm comes 0.65 s after a release.
    const std::vector<Case> cases = {
        {"a tap, then another tap while still armed", {{2, 25}, {2, 40}}, 0},
        {"a hold past the limit", {{30, 40}}, 1},
        {"a hold released just before the limit, then a tap", {{23, 10}, {2, 40}}, 0},
        {"a tap, then a hold past the limit before the tap's disarm", {{2, 20}, {30, 40}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        setUp("Untagged", {0, 5});
        // The flag for touch controls is what brings the shortcut into play. The sword stays in
        // hand, so the same press also serves as an ordinary attack and only its length asks for a
        // bomb.
        G::touchControlsUsed = true;
        G::hasBomb = true;
        G::bombCount = 3;
        auto& pc = w->pc();
        for (const Press& p : c.presses) {
            w->press(strikeKey);
            w->frames(p.heldFrames);
            EXPECT_TRUE(pc.checkBombShortCut);
            w->release(strikeKey);
            w->frames(p.pauseFramesAfter);
        }
        EXPECT_EQ(G::bombCount, 3 - c.bombsThrown);
        EXPECT_FALSE(pc.checkBombShortCut) << "disarmed after its delay";
        EXPECT_FLOAT_EQ(pc.shortCutBombTimer, 0);
    }
}

TEST_F(AttacksTest, StrikeEffectFollowsHowManyThingsItFinds) {
    struct Case {
        int found;
        const char* line;
        const char* effect;
    };
    // The numbers in the effect names don't follow the count: nothing found gives Impact1, one
    // thing Impact3 and two things Impact2.
    const std::vector<Case> cases = {
        {0, "Impact1 Called, nothing Hitted", "Impact1(Clone)"},
        {1, "Impact3 Called", "Impact3(Clone)"},
        {2, "Impact2 Called", "Impact2(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        G::resetToDefaults();
        // For the empty case the target is placed 5 above the attack point, out of reach, so the
        // scene otherwise stays the same.
        engine::Object& first = setUp("Untagged", c.found > 0 ? engine::Vec2{0, 0} : engine::Vec2{0, 5});
        auto& pc = w->pc();
        pc.impact1 = engine::TemplateRef("Effects/Impact1");
        pc.impact2 = engine::TemplateRef("Effects/Impact2");
        pc.impact3 = engine::TemplateRef("Effects/Impact3");
        if (c.found == 2) {
            engine::Object& second = w->world().createObject("Second");
            second.setPosition(first.position());
            second.add<engine::BoxCollider>().setTrigger(true);
        }
        engine::LogCapture log;
        strike();
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_EQ(log.contains("hittedsomething : Target"), c.found > 0);
        EXPECT_EQ(log.contains("hittedsomething : Second"), c.found == 2);
        // Counting all three kinds shows that a strike leaves one effect in all, and not one for
        // each thing it finds.
        int effects = 0;
        for (const char* name : {"Impact1(Clone)", "Impact2(Clone)", "Impact3(Clone)"})
            if (w->world().findByName(name)) ++effects;
        EXPECT_NE(w->world().findByName(c.effect), nullptr);
        EXPECT_EQ(effects, 1);
    }
}

// Both enemies lie in the circle at the same place, so distance can't explain a difference.
// Without the shield each goes from 3 to 2 with a damage of 1; with it both stay at 3, because the
// shield ends the strike for everything else found.
TEST_F(AttacksTest, ARaisedShieldTakesTheWholeStrike) {
    for (bool shielding : {true, false}) {
        SCOPED_TRACE(shielding);
        G::resetToDefaults();
        engine::Object& front = setUp("Enemy", {0, 0});
        front.setLayer(engine::Layers::index("Enemies"));
        // Only the flag the strike reads: the AI itself stays off, so that it neither sets the health nor
        // turns the shield.
        auto& melee = front.add<game::NewMeleeAI>();
        melee.setEnabled(false);
        melee.isShielding = shielding;
        auto& frontHealth = front.add<game::EnemiesDamage>();
        frontHealth.currentHealth = 3;
        engine::Object& behind = w->world().createObject("Behind");
        behind.setTag("Enemy");
        behind.setLayer(engine::Layers::index("Enemies"));
        behind.setPosition(front.position());
        behind.add<engine::BoxCollider>().setTrigger(true);
        auto& behindHealth = behind.add<game::EnemiesDamage>();
        behindHealth.currentHealth = 3;
        w->pc().attackDamage = 1;
        strike();
        EXPECT_FLOAT_EQ(frontHealth.currentHealth, shielding ? 3 : 2);
        EXPECT_FLOAT_EQ(behindHealth.currentHealth, shielding ? 3 : 2) << "nothing behind the shield is struck";
    }
}

// The swing lasts 0.005 s and a frame 0.02 s, so the animation passes over the strike's window in
// one step. The hit is then made up as the state ends. The missing log line proves that this path
// was taken and not the usual one.
TEST_F(AttacksTest, AStrikeWhoseWindowWasSkippedLandsAtTheStateExit) {
    engine::Object& bowl = setUp("CheckPoint", {0, 0});
    auto& cp = bowl.add<game::CheckPoint>();
    w->animator().setController(engine::AnimController::fromJson(blinkSwingController));
    // Lets the animator settle in the new controller before the log opens and the key goes down.
    w->frames(2);
    engine::LogCapture log;
    strike();
    EXPECT_TRUE(cp.alreadyActivated);
    EXPECT_FALSE(log.contains("attacking true NOW")) << "the window itself never came";
    EXPECT_FALSE(w->pc().isAttacking);
}

TEST_F(AttacksTest, ADuckingBombDropWaitsForTheCoolDownWithoutRenewingIt) {
    setUp("Untagged", {0, 5});
    // setUp gives the hero the sword, which has to be put away so that the bomb is the item in
    // hand.
    G::holdingSword = false;
    G::hasBomb = true;
    G::holdingBomb = true;
    G::bombCount = 3;
    auto& pc = w->pc();
    // This key is held to the end of the test, because the drop at the hero's feet depends on
    // ducking when the attack key goes down.
    w->press("s");
    w->frames(3);
    ASSERT_TRUE(pc.duck);
    const double before = pc.nextAttackTime;
    w->press(strikeKey);
    w->frames(2);
    w->release(strikeKey);
    w->frames(2);
    EXPECT_EQ(G::bombCount, 2);
    // An ordinary attack moves this time one interval ahead. Here it stays the same, which is why
    // the second press, a few frames later, takes the count from 2 to 1.
    EXPECT_DOUBLE_EQ(pc.nextAttackTime, before) << "a drop does not renew the cool-down";
    // So the next press drops another at once.
    w->press(strikeKey);
    w->frames(2);
    w->release(strikeKey);
    w->frames(2);
    EXPECT_EQ(G::bombCount, 1);
}

TEST_F(AttacksTest, ABowPressShootsAThirdOfASecondLaterAndEndsTheAttack) {
    setUp("Untagged", {0, 5});
    G::holdingSword = false;
    G::hasBow = true;
    G::holdingBow = true;
    G::usingArrows = true;
    G::arrowsCount = 2;
    auto* body = w->hero().get<game::PlayerOneScript>();
    body->arrow = engine::TemplateRef("Projectiles/PlayerArrow");
    body->launchForce = 14;
    w->frames(1);
    auto& pc = w->pc();
    w->press(strikeKey);
    w->frames(2);
    w->release(strikeKey);
    // The press starts the attack, but the arrow is spent later. After 2 frames the count is still
    // 2; a further 0.35 s brings the total to 0.39 s, past the third of a second, and the shot has
    // then been made and the attack ended.
    EXPECT_TRUE(pc.isAttacking);
    EXPECT_EQ(G::arrowsCount, 2);
    w->seconds(0.35);
    EXPECT_FALSE(pc.isAttacking);
    EXPECT_EQ(G::arrowsCount, 1);
    // The clone carries the name of the template's own object, playerArrows, and not the last part
    // of the path it was loaded from.
    EXPECT_NE(w->world().findByName("playerArrows(Clone)"), nullptr);
}

TEST_F(AttacksTest, TheBowSetFollowsTheArmourWithTheShotClipsPutIn) {
    struct Case {
        int health;
        const char* line;
        bool armoured;
    };
    for (const Case& c :
         std::vector<Case>{{3, "Switching to clothed animations", true}, {1, "Switching to nude animations", false}}) {
        SCOPED_TRACE(c.health);
        G::resetToDefaults();
        setUp("Untagged", {0, 5});
        G::usingArrows = true;
        auto& pc = w->pc();
        // The two controllers serve merely as distinct objects, so the check can tell which set
        // was chosen; their states don't matter here.
        pc.bowAttackAnimator = engine::AnimController::fromJson(swingController);
        pc.bowAttackAnimatorNude = engine::AnimController::fromJson(blinkSwingController);
        pc.bowHit = "bowShot";
        pc.bowHitWalking = "bowShotWalking";
        w->world().findFirst<game::GlobalVarsInGame>()->playerHealth = c.health;
        engine::LogCapture log;
        pc.AnimationDependingOnArrows();
        EXPECT_TRUE(log.contains(c.line));
        const auto& set = c.armoured ? pc.bowAttackAnimator : pc.bowAttackAnimatorNude;
        ASSERT_NE(w->animator().controller, nullptr);
        // The animator gets a controller made on top of the chosen set, with the shot clips put
        // in. The comparison therefore goes through base() and not to the controller itself.
        EXPECT_EQ(w->animator().controller->base(), set);
        // Chosen again, the same set leaves the animator as it is.
        const auto made = w->animator().controller;
        // Choosing again must keep the very same controller object. A new one for each call would
        // replace the animator's controller although nothing had changed.
        pc.ChangeDependingAnim();
        EXPECT_EQ(w->animator().controller, made);
    }
}

TEST_F(AttacksTest, DuringASwingTheBowSetWaitsATenthOfASecond) {
    setUp("Untagged", {0, 5});
    G::usingArrows = true;
    auto& pc = w->pc();
    pc.bowAttackAnimator = engine::AnimController::fromJson(swingController);
    // The flag is set by hand to stand for a swing in progress. The change is put off rather than
    // dropped: the controller is untouched right after the call, and the bow set is in place after
    // 0.12 s, just past the tenth of a second.
    pc.isAttacking = true;
    const auto before = w->animator().controller;
    pc.AnimationDependingOnArrows();
    EXPECT_EQ(w->animator().controller, before);
    w->seconds(0.12);
    EXPECT_EQ(w->animator().controller->base(), pc.bowAttackAnimator);
}

} // namespace
