// The small game-flow components: conversations and buttons by difficulty and god mode, the box that
// returns, and the components that keep, destroy or place their own object.
#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/chain/adapt_conversation.hpp"
#include "game/flow/checkpoints/restore_the_box.hpp"
#include "game/flow/lifetime/dont_destroy.hpp"
#include "game/flow/lifetime/self_destroy.hpp"
#include "game/flow/lifetime/self_destroy_delayed.hpp"
#include "game/flow/lifetime/sync_parent_child.hpp"
#include "game/flow/state/check_god_mode_on_hard.hpp"
#include "game/flow/state/force_god_mode.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using game::Dialogue;
using G = game::GlobalVarsInGame;

class SmallFlowTest : public gamekit::GameTest {
protected:
    // Templates built from JSON find components by their type name, so the name has to be
    // registered before a test instantiates one that contains SpeakDetector.
    SmallFlowTest() { engine::registerComponent<game::SpeakDetector>("SpeakDetector"); }
};

// The two lists differ in length as well as in text, so a partial replacement or an appended list
// matches neither of them.
const std::vector<Dialogue> kUsual = {{"NPC_Hello", 1}, {"Hero_Hi", 2}};
const std::vector<Dialogue> kOther = {{"NPC_Cheater", 1}};

// The lines change when godMode is set on the component and god mode has been used, or when
// hardMode is set and the game isn't in easy mode. One condition met is enough: with both flags
// set, used and hard gives a replacement, while unused and easy gives none.
TEST_F(SmallFlowTest, AdaptConversationReplacesTheLinesWhenAFlagMeetsItsCondition) {
    struct Case {
        bool godFlag, hardFlag, godModeUsed, easy;
        bool replaced;
    };
    const std::vector<Case> cases = {
        {false, false, true, false, false}, {true, false, true, true, true},   {true, false, false, false, false},
        {false, true, false, false, true},  {false, true, false, true, false}, {true, true, true, false, true},
        {true, true, false, true, false},
    };
    for (const Case& c : cases) {
        G::godModeUsedDetected = c.godModeUsed;
        G::easyMode = c.easy;
        engine::Object& speaker = make("Speaker");
        speaker.setOwnActive(false); // so the replacement runs when the whole object wakes
        speaker.add<game::SpeakDetector>().conversation = kUsual;
        auto& adapt = speaker.add<game::AdaptConversation>();
        adapt.conversationToReplace = kOther;
        adapt.godMode = c.godFlag;
        adapt.hardMode = c.hardFlag;
        // Waking the object runs the replacement within this call, so the check below needs no
        // frame. Both components and their fields have to be in place by then.
        speaker.setOwnActive(true);
        EXPECT_EQ(speaker.get<game::SpeakDetector>()->conversation, c.replaced ? kOther : kUsual)
            << "god " << c.godFlag << " hard " << c.hardFlag << " used " << c.godModeUsed << " easy " << c.easy;
    }
}

// Checks the field names that scene data relies on, for the component and for each line. Despite
// its name, conversationToReplace holds the new lines that are put in. Easy mode is off, which
// meets the condition of hardMode.
TEST_F(SmallFlowTest, AdaptConversationReadsItsLinesFromSceneData) {
    G::easyMode = false;
    auto tpl = gamekit::templateFrom(R"({ "name": "Speaker", "components": [
        { "type": "SpeakDetector" },
        { "type": "AdaptConversation", "fields": { "hardMode": true, "conversationToReplace": [
            { "DialogueString": "NPC_Hard", "Character": 1 },
            { "DialogueString": "Hero_Ok", "Character": 2 } ] } } ] })");
    engine::Object* speaker = engine::instantiate(world(), tpl);
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->get<game::SpeakDetector>()->conversation,
              (std::vector<Dialogue>{{"NPC_Hard", 1}, {"Hero_Ok", 2}}));
}

// Easy mode leaves god mode as it was and keeps the button usable. Hard mode switches god mode
// off, even if it was on, and makes the button inactive to input.
TEST_F(SmallFlowTest, GodModeButtonOffersGodModeInEasyModeOnly) {
    struct Case {
        bool easy, godBefore;
        bool godAfter, interactive;
    };
    const std::vector<Case> cases = {{true, true, true, true},
                                     {true, false, false, true},
                                     {false, true, false, false},
                                     {false, false, false, false}};
    for (const Case& c : cases) {
        G::easyMode = c.easy;
        G::godMode = c.godBefore;
        engine::Object& button = make("GodModeButton");
        // The object sleeps while it is put together, so the Button is already there when
        // CheckGodModeOnHard wakes and looks at the mode.
        button.setOwnActive(false);
        auto& widget = button.add<engine::Button>();
        button.add<game::CheckGodModeOnHard>();
        button.setOwnActive(true);
        EXPECT_EQ(G::godMode, c.godAfter) << "easy " << c.easy << " god " << c.godBefore;
        EXPECT_EQ(widget.interactive, c.interactive) << "easy " << c.easy << " god " << c.godBefore;
    }
}

// The two components pull in opposite directions. The button clears god mode once, as it wakes,
// while the forcer sets it again in the next frame. The middle check works because no frame runs
// between waking the button and reading the flag.
TEST_F(SmallFlowTest, ForcedGodModeComesBackTheFrameAfterTheHardModeButtonSwitchedItOff) {
    G::easyMode = false;
    makeWith<game::ForceGodMode>("Forcer");
    runFrames(1);
    EXPECT_TRUE(G::godMode);
    engine::Object& button = make("GodModeButton");
    button.setOwnActive(false);
    button.add<game::CheckGodModeOnHard>();
    button.setOwnActive(true);
    EXPECT_FALSE(G::godMode);
    runFrames(1);
    EXPECT_TRUE(G::godMode);
}

class RestoreTheBoxTest : public SmallFlowTest {
protected:
    // theBox has to be set before the first frame, since that frame records the box's place as
    // originalPos. Only then is the box moved from x 2 to x 6; moving it sooner would make 6 the
    // place to return to.
    RestoreTheBoxTest() {
        box.add<engine::BoxCollider>();
        hero.add<engine::BoxCollider>();
        boxPart.add<engine::BoxCollider>();
        box.setPosition({2, 3, 0});
        restorer = &make("Trigger").add<game::RestoreTheBox>();
        restorer->theBox = box;
        runFrames(1);
        box.setPosition({6, 3, 0}); // pushed into the trigger
    }
    engine::Collider& colliderOf(engine::Object& o) { return *o.get<engine::Collider>(); }

    // Members are initialised in the order of their declaration, ahead of the constructor body.
    // The box has to stay above boxPart, which takes it as its parent.
    engine::Object& box = make("Box");
    engine::Object& boxPart = make("BoxPart", &box);
    engine::Object& hero = make("PlayerOneParent");
    game::RestoreTheBox* restorer = nullptr;
};

TEST_F(RestoreTheBoxTest, BoxReturnsHalfASecondAfterItsOwnColliderEnters) {
    EXPECT_EQ(restorer->originalPos, (engine::Vec2{2, 3}));
    // The trigger call is made directly, without the physics. The cooldown is 0.5 s: after 0.45 s
    // the box is still at x 6, and after 0.55 s it is back at x 2. The timer then returns to 0.5
    // with the flag off, ready for another entry.
    restorer->triggerBegin(colliderOf(box));
    runSeconds(0.45);
    EXPECT_EQ(box.position().x, 6);
    runSeconds(0.1);
    EXPECT_EQ(box.position(), (engine::Vec3{2, 3, 0}));
    EXPECT_FALSE(restorer->startCooldown);
    EXPECT_EQ(restorer->cooldown, 0.5f);
}

TEST_F(RestoreTheBoxTest, OtherCollidersAreIgnored) {
    // The hero is an unrelated object and boxPart a child of the box. Neither may start the
    // cooldown, so a match on the root or the parent would be too wide.
    for (engine::Object* other : {&hero, &boxPart}) {
        restorer->triggerBegin(colliderOf(*other));
        EXPECT_FALSE(restorer->startCooldown) << other->name();
    }
    runSeconds(1);
    EXPECT_EQ(box.position().x, 6);
}

// A child can't be kept apart from its root. The component on the child must see that the root is
// already kept and leave it at that, without logging a warning.
TEST_F(SmallFlowTest, DontDestroyKeepsARootAndLeavesAChildToItsKeptRoot) {
    engine::LogCapture log;
    auto& root = makeWith<game::DontDestroy>("Kept");
    engine::Object& child = make("Holder", &root.object());
    child.add<game::DontDestroy>();
    runFrames(1);
    EXPECT_TRUE(root.object().kept());
    EXPECT_TRUE(child.kept());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(SmallFlowTest, SelfDestroyEndsItsObjectWhenTheAnimationEventCallsIt) {
    engine::Object& effect = make("Effect");
    effect.add<game::SelfDestroy>();
    engine::Ref<engine::Object> ref = effect;
    // An animation event finds its method by name, so DestroyThisEffect is part of the contract
    // with the animation data and can't be renamed in code alone.
    world().callByName(effect, "DestroyThisEffect");
    runFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SmallFlowTest, SelfDestroyDelayedEndsItsObjectAfterThreeSecondsOfGameTime) {
    engine::Ref<engine::Object> effect = makeWith<game::SelfDestroyDelayed>("Effect").object();
    runSeconds(2.9);
    EXPECT_TRUE(effect);
    // With the time scale at 0 a second of frames adds nothing to the delay. Game time then totals
    // 2.9 + 0 + 0.2 = 3.1 s, just over the three seconds; a timer on real time would have ended
    // the object during the pause.
    app.clock().setTimeScale(0);
    runSeconds(1);
    EXPECT_TRUE(effect) << "game time stood still";
    app.clock().setTimeScale(1);
    runSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(SmallFlowTest, SyncParentChildHoldsOnlyTheFirstChildBelowItsObject) {
    engine::Object& parent = make("Parent");
    engine::Object& first = make("First", &parent);
    engine::Object& second = make("Second", &parent);
    second.setLocalPosition({1, 1, 0});
    parent.add<game::SyncParentChild>();
    runFrames(1);
    EXPECT_EQ(first.localPosition(), (engine::Vec3{0, -0.5f, 0}));
    // Moving the first child away and finding it back one frame later shows that its place is set
    // again each frame and not just at the start. The second child keeps its own offset
    // throughout.
    first.setLocalPosition({3, 3, 0});
    runFrames(1);
    EXPECT_EQ(first.localPosition(), (engine::Vec3{0, -0.5f, 0}));
    EXPECT_EQ(second.localPosition(), (engine::Vec3{1, 1, 0}));
    makeWith<game::SyncParentChild>("Childless");
    runFrames(1); // nothing to place, nothing logged as a failure
}

} // namespace
