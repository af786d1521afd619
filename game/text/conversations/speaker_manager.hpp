#pragma once
// The conversation runner on the panel's text: it shows one line at a time through the typewriter, picks
// the talking heads and the voice of each line, moves on with the skip button and ends the conversation
// after the last line (or hands over to the shop).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/text/conversations/dialogue.hpp"

namespace engine {
class Clip;
class ImageView;
class SoundSource;
class TextComponent;
} // namespace engine

namespace game {

class FadeCanvas;
class PlayerOneScript;
class SpeakDetector;
class Translate;

class SpeakerManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpeakerManager>& t);

    // Scene data.
    engine::Ref<engine::TextComponent> dialogueText;
    engine::Ref<engine::Object> talkingHead1;
    engine::Ref<engine::Object> talkingHead2;
    engine::Ref<engine::Object> talkingHead2NoHelmet;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> blabla;
    std::shared_ptr<engine::Clip> blabla2;

    // Copied from the detector at each start.
    int speakDetectorID = 0;
    std::vector<Dialogue> conversation;
    int index = 0;
    bool showShop = false;
    bool disableSpeakDetector = false;

    // Looked up at each start.
    engine::Ref<FadeCanvas> tHead1;
    engine::Ref<FadeCanvas> tHead2;
    engine::Ref<FadeCanvas> tHead2NoHelmet;
    engine::Ref<PlayerOneScript> playerOneScript;
    engine::Ref<Translate> translate;

    engine::Ref<SpeakDetector> actualSpeakDetector;
    bool txtAnimEnded = false;

    // `startedBy` is the detector that started it: it always ends with the conversation.
    void StartSpeaking(int speakDetectorID, std::vector<Dialogue> conversation, engine::Ref<engine::ImageView> thead1,
                       int index, bool showShop, bool disableSpeakDetector, SpeakDetector* startedBy = nullptr);
    void SkipTypeWrite();
    void AnimationEndDetector();
    void NextLine();
    void ShowShop();
    void ExitConversation(bool disableSpeakDetector);
    void ActivateTalkingHead(int index);
    void SpeakSound();

private:
    bool lineInRange(int line) const { return line >= 0 && line < static_cast<int>(conversation.size()); }
    void showLine();
    void traceShown();
    std::string textName() const;
    engine::Ref<SpeakDetector> startedBy_;
};

} // namespace game
