/*
 * Runs one conversation at a time, with index as the current line and txtAnimEnded telling whether
 * that line is fully typed. StartSpeaking stores the lines and shows the first one. A skip either
 * completes the line or calls NextLine, which shows the next or, past the last, leads to
 * ExitConversation. That ends the detectors, clears the panel and switches its parent off;
 * ShowShop then opens the store as well.
 */
#include "game/text/conversations/speaker_manager.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_component.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "game/text/effects/typewriter.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

namespace {
void fade(const engine::Ref<FadeCanvas>& head, bool in) {
    if (!head) return;
    if (in)
        head->ShowUI();
    else
        head->HideUI();
}
engine::Ref<FadeCanvas> fadeOf(const engine::Ref<engine::Object>& head) {
    return head ? engine::Ref<FadeCanvas>(head->get<FadeCanvas>()) : engine::Ref<FadeCanvas>();
}
} // namespace

void SpeakerManager::describe(engine::TypeBuilder<SpeakerManager>& t) {
    t.field("dialogueText", &SpeakerManager::dialogueText)
        .field("talkingHead1", &SpeakerManager::talkingHead1)
        .field("talkingHead2", &SpeakerManager::talkingHead2)
        .field("talkingHead2NoHelmet", &SpeakerManager::talkingHead2NoHelmet)
        .field("audioSource", &SpeakerManager::audioSource)
        .field("blabla", &SpeakerManager::blabla)
        .field("blabla2", &SpeakerManager::blabla2);
    t.method("SkipTypeWrite", &SpeakerManager::SkipTypeWrite)
        .method("AnimationEndDetector", &SpeakerManager::AnimationEndDetector)
        .method("NextLine", &SpeakerManager::NextLine)
        .method("ShowShop", &SpeakerManager::ShowShop)
        .method("ExitConversation", &SpeakerManager::ExitConversation)
        .method("ActivateTalkingHead", &SpeakerManager::ActivateTalkingHead)
        .method("SpeakSound", &SpeakerManager::SpeakSound);
}

// Used for log lines only; falls back to this object's name when no text is set.
std::string SpeakerManager::textName() const {
    return dialogueText ? dialogueText->object().name() : object().name();
}

// The state is stored before the range check because ExitConversation needs the id and the starter
// even when the start fails. The lines arrive by value, so moving them leaves the detector's own
// list whole.
void SpeakerManager::StartSpeaking(int id, std::vector<Dialogue> lines, engine::Ref<engine::ImageView> thead1,
                                   int start, bool shop, bool disable, SpeakDetector* startedBy) {
    speakDetectorID = id;
    conversation = std::move(lines);
    index = start;
    showShop = shop;
    disableSpeakDetector = disable;
    startedBy_ = startedBy;
    txtAnimEnded = false;
    // An empty conversation fails here for any start index.
    if (!lineInRange(index)) {
        engine::log::error("Conversation " + std::to_string(id) + " has no line " + std::to_string(index) +
                           "; it ends at once");
        ExitConversation(disableSpeakDetector);
        return;
    }
    SpeakSound();
    if (talkingHead1 && thead1)
        if (auto* image = talkingHead1->get<engine::ImageView>()) image->setSprite(thead1->sprite());
    // The heads must be resolved before showLine, which fades them through ActivateTalkingHead.
    tHead1 = fadeOf(talkingHead1);
    tHead2 = fadeOf(talkingHead2);
    tHead2NoHelmet = fadeOf(talkingHead2NoHelmet);
    playerOneScript = world().findFirst<PlayerOneScript>();
    translate = get<Translate>();
    showLine();
    engine::log::info("started dialogue with " + textName());
}

// Needs index in range; both callers check it first. The key goes in through msgParam and the text
// is read from translatedMsg after GetTxt. Without a Translate the line is blank, but the head
// still changes.
void SpeakerManager::showLine() {
    const std::string& key = conversation[static_cast<size_t>(index)].DialogueString;
    std::string text;
    if (translate) {
        translate->msgParam = key;
        ActivateTalkingHead(index);
        translate->GetTxt();
        text = translate->translatedMsg;
    } else {
        engine::log::error("SpeakerManager on '" + object().path() + "': no Translate beside it");
        ActivateTalkingHead(index);
    }
    if (dialogueText) dialogueText->setText(text);
}

void SpeakerManager::traceShown() {
    if (!lineInRange(index)) return;
    engine::log::info("line shown: " + conversation[static_cast<size_t>(index)].DialogueString + ": " +
                      (dialogueText ? dialogueText->text() : std::string()));
}

void SpeakerManager::ActivateTalkingHead(int line) {
    if (!lineInRange(line)) return;
    switch (conversation[static_cast<size_t>(line)].Character) {
    case 2: {
        fade(tHead1, false);
        fade(tHead2NoHelmet, false);
        if (!playerOneScript) playerOneScript = world().findFirst<PlayerOneScript>();
        // With no PlayerOneScript found, the hero counts as bare-headed and the head without
        // helmet is shown.
        const bool helmet = playerOneScript && playerOneScript->isWearingHelmet;
        fade(tHead2, helmet);
        if (!helmet) fade(tHead2NoHelmet, true);
        break;
    }
    case 1:
        fade(tHead1, true);
        fade(tHead2, false);
        fade(tHead2NoHelmet, false);
        break;
    // Another value, such as the default 0, leaves the heads as they are.
    default:
        break;
    }
}

void SpeakerManager::SpeakSound() {
    if (!audioSource) return;
    // Here everything but 1 counts as the hero, so a line with Character 0 also gets blabla2. If
    // blabla2 is not set, blabla serves both speakers.
    const bool hero = lineInRange(index) && conversation[static_cast<size_t>(index)].Character != 1;
    const std::shared_ptr<engine::Clip>& clip = blabla2 && hero ? blabla2 : blabla;
    if (clip) audioSource->playOverlay(clip);
}

// On a line still being typed, the first press stops the typewriter and marks the line finished;
// the second moves on. If the typing has already ended, one press is enough.
void SpeakerManager::SkipTypeWrite() {
    if (txtAnimEnded) {
        NextLine();
        // Cleared after the move, so the new line starts as unfinished.
        txtAnimEnded = false;
        return;
    }
    engine::log::info("stoped dialogue with " + textName());
    if (auto* writer = get<Typewriter>()) writer->StopTypewriter();
    txtAnimEnded = true;
    traceShown();
}

// Marks the line finished without a press, so the next SkipTypeWrite goes straight to NextLine.
void SpeakerManager::AnimationEndDetector() {
    txtAnimEnded = true;
    traceShown();
}

// Counts up first and tests afterwards: with three lines, index 2 becomes 3, which is out of
// range, and the conversation ends.
void SpeakerManager::NextLine() {
    ++index;
    if (lineInRange(index)) {
        SpeakSound();
        if (dialogueText) dialogueText->setText("");
        showLine();
        engine::log::info("nextline dialogue with " + textName());
        if (auto* writer = get<Typewriter>()) writer->StartTypewriter();
        ActivateTalkingHead(index);
        return;
    }
    if (showShop)
        ShowShop();
    else
        ExitConversation(disableSpeakDetector);
}

void SpeakerManager::ShowShop() {
    // Must come first: it sets actualSpeakDetector, and the store is opened by the detector that
    // ended last.
    ExitConversation(disableSpeakDetector);
    if (actualSpeakDetector) actualSpeakDetector->ShowStore();
}

void SpeakerManager::ExitConversation(bool disable) {
    // Every active detector of this conversation ends, and always the one that started it, so the hero's
    // input comes back even when scene data lets that one go inactive or gives it another id.
    std::vector<SpeakDetector*> ending;
    if (startedBy_) ending.push_back(startedBy_.get());
    // The starter is already in the list, so it is left out here and does not end twice.
    for (SpeakDetector* d : world().findAll<SpeakDetector>())
        if (d->speakDetectorID == speakDetectorID && d != startedBy_.get()) ending.push_back(d);
    // Forgotten only once the list is complete, since the search above compares against it.
    startedBy_ = nullptr;
    engine::log::info("ended dialogue with " + textName());
    for (SpeakDetector* d : ending) {
        actualSpeakDetector = d;
        if (translate) {
            translate->msgParam.clear();
            translate->translatedMsg.clear();
        }
        if (dialogueText) dialogueText->setText("");
        fade(tHead1, false);
        fade(tHead2, false);
        fade(tHead2NoHelmet, false);
        // Lowered before EndConversation, so the detector's closing steps already see the
        // conversation as over.
        GlobalVarsInGame::isSpeaking = false;
        d->EndConversation(disable);
    }
    // The loop lowers the flag per detector, so with none to end it has to be done here.
    if (ending.empty()) GlobalVarsInGame::isSpeaking = false;
    index = 0;
    // Comes last because this object sits under that parent and goes inactive with it.
    if (engine::Object* parent = object().parent()) parent->setOwnActive(false);
}

} // namespace game
