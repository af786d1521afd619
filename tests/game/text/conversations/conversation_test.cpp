// Conversations on the shipped panel: the start by the hero's contact, the line order, the skip button,
// the end of every detector of the id (and always of the one that started), the shop hand-over, the
// alternative start line and the typed text.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/characters/shop_controller.hpp"
#include "game/text/conversations/depending_on.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "game/text/conversations/speaker_manager.hpp"
#include "game/text/conversations/type_write_effect.hpp"
#include "game/text/effects/typewriter.hpp"
#include "game/text/localisation/translate.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Two detectors of conversation 7 (the keeper's and a twin), one of conversation 8, a closed shop, and
// the shipped panel.
const char* kTalk = R"({ "name": "Talk", "children": [
    { "template": "Canvases/ConversationPanel" },
    { "name": "Keeper" },
    { "name": "Shop", "active": false, "components": [ { "type": "ShopController" } ] },
    { "name": "Flag", "active": false },
    { "name": "Detector", "components": [
        { "type": "ImageView" },
        { "type": "SpeakDetector", "fields": {
            "speakDetectorID": 7,
            "conversation": [ { "DialogueString": "Keeper_Hello", "Character": 1 },
                              { "DialogueString": "Hero_Hi", "Character": 2 },
                              { "DialogueString": "Keeper_Bye", "Character": 1 } ],
            "index": 0, "dependingIndex": 2, "dependingOn": false,
            "panel": { "ref": "Talk/ConversationPanel" },
            "showShop": false, "actualShop": { "ref": "Talk/Shop" },
            "speakingNPC": { "ref": "Talk/Keeper" },
            "DisapearNPCAfterTalk": true, "disableSpeakDetectorOnEnd": false,
            "canvasEnding": false, "creditsAreFake": false } },
        { "type": "DependingOn", "fields": { "WhatToDepend": { "ref": "Talk/Flag" }, "checkEnable": true } } ] },
    { "name": "Twin", "components": [ { "type": "SpeakDetector", "fields": { "speakDetectorID": 7,
        "conversation": [ { "DialogueString": "Twin_Hey", "Character": 1 } ], "panel": { "ref": "Talk/ConversationPanel" } } } ] },
    { "name": "Stranger", "components": [ { "type": "SpeakDetector", "fields": { "speakDetectorID": 8,
        "conversation": [ { "DialogueString": "Stranger_Psst", "Character": 1 } ], "panel": { "ref": "Talk/ConversationPanel" } } } ] }
] })";

// Each test gets its own copy of the kTalk tree. The helpers look their objects up by name on
// every call and dereference the result unchecked, so a renamed child in the template crashes the
// test rather than failing an expectation.
class ConversationTest : public gamekit::GameTest {
protected:
    // One frame runs before the test body, so the components have been through a frame before
    // anything touches a detector.
    ConversationTest() {
        root = engine::instantiate(world(), gamekit::templateFrom(kTalk));
        runFrames(1);
    }
    game::SpeakDetector& detector(const char* name) { return *root->findChild(name)->get<game::SpeakDetector>(); }
    engine::Object& panel() { return *root->findChild("ConversationPanel"); }
    // The runner sits on the DialogueText child of the panel, the same object that carries the
    // typewriter and the text view.
    game::SpeakerManager& runner() { return *panel().findChild("DialogueText")->get<game::SpeakerManager>(); }
    // The key of the line on show (the text itself is the language file's).
    std::string line() { return runner().translate ? runner().translate->msgParam : std::string(); }
    std::string shownText() { return panel().findChild("DialogueText")->get<engine::TextView>()->text(); }
    // Calls triggerBegin directly, so no physics step or position is involved. Every call makes a
    // new object that stays in the world, and the tag has to be set before the call because the
    // detector decides by it.
    void touch(game::SpeakDetector& d, const char* tag) {
        engine::Object& o = make(std::string("Toucher ") + tag);
        o.setTag(tag);
        d.triggerBegin(o.add<engine::BoxCollider>());
    }
    engine::Object* root = nullptr;
};

// The same detector is touched twice and only the tag differs, so the tag alone explains why the
// second touch starts the talk.
TEST_F(ConversationTest, OnlyTheHeroStartsAConversation) {
    ASSERT_NE(root, nullptr);
    touch(detector("Detector"), "Untagged");
    EXPECT_FALSE(G::isSpeaking);
    EXPECT_FALSE(panel().ownActive());
    touch(detector("Detector"), "PlayerOne");
    EXPECT_TRUE(G::isSpeaking);
    EXPECT_TRUE(panel().ownActive());
    EXPECT_EQ(line(), "Keeper_Hello");
}

// Walks through all three lines of the keeper's detector. The first and third are completed by a
// press, the second by running out its time; either way one more press is needed to move on.
TEST_F(ConversationTest, LinesComeInOrderSkipCompletesThenMovesOnAndTheEndReachesEveryDetectorOfTheId) {
    touch(detector("Detector"), "PlayerOne");
    auto* writer = panel().findChild("DialogueText")->get<game::Typewriter>();
    ASSERT_TRUE(writer->isStarted);
    struct Step {
        const char* key;
        bool skipWhileTyping; // else the line finishes by itself
    };
    for (const Step s : {Step{"Keeper_Hello", true}, Step{"Hero_Hi", false}, Step{"Keeper_Bye", true}}) {
        ASSERT_EQ(line(), s.key);
        EXPECT_FALSE(runner().txtAnimEnded) << s.key;
        if (s.skipWhileTyping) {
            // Two frames are too few to type out the key, so the press below really meets a line
            // in progress, which the assertion confirms.
            runFrames(2);
            ASSERT_TRUE(writer->isStarted) << s.key;
            runner().SkipTypeWrite();
            // A limit of -1 means that no limit applies and the whole text is visible.
            EXPECT_EQ(writer->textMesh->visibleLimit(), -1) << "the whole line at once: " << s.key;
            EXPECT_EQ(line(), s.key) << "the first press only completes the line";
        } else {
            // The fixture's keys are in no language file: give the line a text to type out.
            panel().findChild("DialogueText")->get<engine::TextView>()->setText("Hi there");
            // Far more time than the eight characters need, so the line ends without a press.
            runSeconds(3);
        }
        EXPECT_TRUE(runner().txtAnimEnded) << s.key;
        // Moves to the next line, or ends the conversation when the line was the last one.
        runner().SkipTypeWrite();
    }
    EXPECT_FALSE(G::isSpeaking);
    EXPECT_TRUE(detector("Detector").conversationEnded);
    // The twin was never touched, so only the shared id 7 can have brought the end to it.
    EXPECT_TRUE(detector("Twin").conversationEnded) << "same id";
    EXPECT_FALSE(detector("Stranger").conversationEnded) << "another id";
    // The runner must return to 0 and drop its key, or the next conversation would begin with
    // leftovers of this one.
    EXPECT_EQ(runner().index, 0);
    EXPECT_FALSE(panel().ownActive());
    EXPECT_EQ(line(), "");
}

// Both passes make the detector hard to find by its id at the end: first the id changes from 8 to
// 99, then the object goes inactive. The end must still reach it.
TEST_F(ConversationTest, TheStartingDetectorEndsEvenWhenItsIdChangedOrItWentInactive) {
    for (bool deactivate : {false, true}) {
        game::SpeakDetector& d = detector("Stranger");
        // The first pass leaves this flag true, which would make the second pass succeed without
        // testing anything.
        d.conversationEnded = false;
        touch(d, "PlayerOne");
        ASSERT_TRUE(G::isSpeaking);
        // The change comes after the start and before the end, since the touch needs the detector
        // in its normal state.
        if (deactivate)
            d.object().setOwnActive(false);
        else
            d.speakDetectorID = 99;
        // The stranger has a single line: the first press completes it and the second ends the
        // conversation.
        runner().SkipTypeWrite();
        runner().SkipTypeWrite();
        EXPECT_FALSE(G::isSpeaking) << deactivate;
        EXPECT_TRUE(d.conversationEnded) << deactivate;
        // Both values are put back whichever was changed, because the next pass uses the same
        // detector.
        d.object().setOwnActive(true);
        d.speakDetectorID = 8;
    }
}

TEST_F(ConversationTest, StartLinesAtTheEndOrOutsideTheConversation) {
    game::SpeakDetector& d = detector("Detector");
    d.index = 2; // the last line: one press completes it, the next ends
    touch(d, "PlayerOne");
    EXPECT_EQ(line(), "Keeper_Bye");
    runner().SkipTypeWrite();
    EXPECT_TRUE(G::isSpeaking);
    runner().SkipTypeWrite();
    EXPECT_FALSE(G::isSpeaking);

    d.conversationEnded = false;
    // Outside 0 to 2. The touch alone has to end the conversation, with no press, otherwise the
    // hero would stay in a talk without a line.
    d.index = 5; // no such line: the conversation ends at once
    touch(d, "PlayerOne");
    EXPECT_FALSE(G::isSpeaking);
    EXPECT_TRUE(d.conversationEnded);
}

// The stranger's template sets none of the shop fields, so the test fills them in before the
// touch. The shop starts inactive, so finding it active shows that the end opened it.
TEST_F(ConversationTest, TheShopOpensAfterTheEndWithTheCharacterAsKeeper) {
    game::SpeakDetector& d = detector("Stranger");
    d.showShop = true;
    d.actualShop = root->findChild("Shop");
    d.speakingNPC = root->findChild("Keeper");
    d.disableSpeakDetectorOnEnd = true;
    touch(d, "PlayerOne");
    runner().SkipTypeWrite();
    runner().SkipTypeWrite();
    EXPECT_FALSE(G::isSpeaking);
    engine::Object* shop = root->findChild("Shop");
    EXPECT_TRUE(shop->ownActive());
    // The character set as speakingNPC has to arrive in the shop as its keeper.
    EXPECT_EQ(shop->get<game::ShopController>()->shopKeeper.get(), root->findChild("Keeper"));
    EXPECT_FALSE(d.object().ownActive()) << "a detector switched off on its end cannot start again";
}

TEST_F(ConversationTest, DependingOnSwitchesToTheOtherStartLineForGood) {
    engine::Object* flag = root->findChild("Flag");
    runFrames(1);
    EXPECT_FALSE(detector("Detector").dependingOn);
    // The flag is on for exactly one frame. Without that frame it would be off again before
    // anything could see it on.
    flag->setOwnActive(true);
    runFrames(1);
    flag->setOwnActive(false);
    runFrames(1);
    // Still true with the flag off again: the switch is a latch and does not follow the flag back.
    EXPECT_TRUE(detector("Detector").dependingOn);
    touch(detector("Detector"), "PlayerOne");
    // With dependingOn set, the start line comes from dependingIndex 2 instead of index 0, which
    // would give Keeper_Hello.
    EXPECT_EQ(line(), "Keeper_Bye");
}

TEST_F(ConversationTest, ThePanelSwitchesOffAfterItsFade) {
    game::SpeakDetector& d = detector("Twin");
    touch(d, "PlayerOne");
    runner().SkipTypeWrite();
    runner().SkipTypeWrite();
    // The end itself has already switched the panel off, so this check says nothing yet about the
    // timer.
    EXPECT_FALSE(panel().ownActive());
    panel().setOwnActive(true); // shown again by hand: the detector's timer still closes it
    runSeconds(1.5);
    EXPECT_FALSE(panel().ownActive());
}

// The escape in the message is one character but two bytes in UTF-8. It must be appended whole, as
// half of it would be invalid text.
TEST_F(ConversationTest, TypedTextIsAppendedOneCharacterAtATime) {
    auto tpl = gamekit::templateFrom(R"({ "name": "Typed", "components": [
        { "type": "TextView", "fields": { "text": "Hi " } },
        { "type": "TypeWriteEffect", "fields": { "msg": "ab\u00e9", "delay": 0.1 } } ] })");
    engine::Object* o = engine::instantiate(world(), tpl);
    auto* text = o->get<engine::TextView>();
    runFrames(1);
    // The first character comes in the first frame, without waiting for the delay.
    EXPECT_EQ(text->text(), "Hi a");
    // The two characters left need about 0.2 seconds at a delay of 0.1, so 0.5 leaves room.
    runSeconds(0.5);
    EXPECT_EQ(text->text(), "Hi ab\xC3\xA9");
}

} // namespace
