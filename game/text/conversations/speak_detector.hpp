#pragma once
// The trigger zone beside a character that starts its conversation when the hero walks in (or when the
// last map's flow asks), and the character's side of the end: the character may vanish, the shop may
// open with it as keeper, the detector may switch itself off, the credits may roll.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/text/conversations/dialogue.hpp"

namespace engine {
class ImageView;
}

namespace game {

class SpeakerManager;
class PlayersController;

class SpeakDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpeakDetector>& t);

    // Scene data.
    int speakDetectorID = 0;
    std::vector<Dialogue> conversation;
    int index = 0;
    int dependingIndex = 0;
    bool dependingOn = false;
    engine::Ref<engine::Object> panel;
    bool showShop = false;
    engine::Ref<engine::Object> actualShop;
    engine::Ref<engine::Object> speakingNPC;
    bool DisapearNPCAfterTalk = false;
    bool disableSpeakDetectorOnEnd = false;
    bool canvasEnding = false;
    bool creditsAreFake = false;

    // Looked up.
    engine::Ref<SpeakerManager> speakerManager;
    engine::Ref<PlayersController> playersController;
    engine::Ref<engine::ImageView> talkingHead1;
    bool conversationEnded = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    void StartConversation();
    void EndConversation(bool disableDetector);
    void ShowStore();

private:
    engine::Routine panelOffLater();
};

} // namespace game
