/*
 * Starts a conversation on the SpeakerManager and finishes it on the character's side.
 * StartConversation takes the hero's input away, shows the panel and hands over the lines. The
 * SpeakerManager later calls EndConversation, which gives the input back, and then ShowStore if a
 * shop is due. The global isSpeaking flag is raised here and lowered by the SpeakerManager, or
 * here when there is none.
 */
#include "game/text/conversations/speak_detector.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/characters/npc.hpp"
#include "game/level/characters/shop_controller.hpp"
#include "game/menus/screens/fade_canvas.hpp"
#include "game/text/conversations/speaker_manager.hpp"

namespace game {

void SpeakDetector::describe(engine::TypeBuilder<SpeakDetector>& t) {
    t.field("speakDetectorID", &SpeakDetector::speakDetectorID)
        .field("conversation", &SpeakDetector::conversation)
        .field("index", &SpeakDetector::index)
        .field("dependingIndex", &SpeakDetector::dependingIndex)
        .field("dependingOn", &SpeakDetector::dependingOn)
        .field("panel", &SpeakDetector::panel)
        .field("showShop", &SpeakDetector::showShop)
        .field("actualShop", &SpeakDetector::actualShop)
        .field("speakingNPC", &SpeakDetector::speakingNPC)
        .field("DisapearNPCAfterTalk", &SpeakDetector::DisapearNPCAfterTalk)
        .field("disableSpeakDetectorOnEnd", &SpeakDetector::disableSpeakDetectorOnEnd)
        .field("canvasEnding", &SpeakDetector::canvasEnding)
        .field("creditsAreFake", &SpeakDetector::creditsAreFake);
    t.method("StartConversation", &SpeakDetector::StartConversation)
        .method("EndConversation", &SpeakDetector::EndConversation)
        .method("ShowStore", &SpeakDetector::ShowStore);
}

void SpeakDetector::begin() {
    speakerManager = world().findFirst<SpeakerManager>();
    playersController = world().findFirst<PlayersController>(true);
    // The portrait is taken from this object first, then from its children; StartSpeaking copies
    // its sprite to the panel's head.
    talkingHead1 = get<engine::ImageView>();
    if (!talkingHead1) talkingHead1 = object().findInChildren<engine::ImageView>();
}

void SpeakDetector::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    StartConversation();
}

void SpeakDetector::StartConversation() {
    GlobalVarsInGame::isSpeaking = true;
    // Looked up again because begin may have found none; EndConversation does the same.
    if (!playersController) playersController = world().findFirst<PlayersController>(true);
    if (playersController) playersController->DisableInGameInputButMenus();
    if (panel) panel->setOwnActive(true);
    if (!speakerManager) speakerManager = world().findFirst<SpeakerManager>();
    if (!speakerManager) {
        // Without a runner no line can show, nor could the conversation ever end: give the hero back.
        engine::log::error("SpeakDetector on '" + object().path() + "': no conversation panel to speak in");
        GlobalVarsInGame::isSpeaking = false;
        EndConversation(false);
        return;
    }
    // This overwrites index, so later starts use the other line too. With index 0 and
    // dependingIndex 4, the conversation opens on its fifth line.
    if (dependingOn) index = dependingIndex;
    speakerManager->StartSpeaking(speakDetectorID, conversation, talkingHead1, index, showShop,
                                  disableSpeakDetectorOnEnd, this);
    if (panel)
        if (auto* fade = panel->get<FadeCanvas>()) fade->ShowUI();
}

// The steps for the character, the panel and the credits are each optional and depend on scene
// data, while the hero's input is given back whichever of them apply.
void SpeakDetector::EndConversation(bool disableDetector) {
    conversationEnded = true;
    if (speakingNPC)
        if (auto* npc = speakingNPC->get<NPC>()) npc->ConversationEnded(DisapearNPCAfterTalk);
    if (panel) {
        if (auto* fade = panel->get<FadeCanvas>()) fade->HideUI();
        // An active object waits for the fade before switching the panel off; an inactive one does
        // it at once.
        if (object().activeInTree())
            startRoutine(panelOffLater());
        else
            panel->setOwnActive(false);
    }
    if (!playersController) playersController = world().findFirst<PlayersController>(true);
    if (playersController) playersController->EnableInGameInputAfterMenus();
    if (disableDetector) object().setOwnActive(false);
    if (canvasEnding) {
        if (auto map = world().findFirst<Map09Manager>())
            map->ActivateFakeCredits(creditsAreFake);
        else
            engine::log::error("SpeakDetector on '" + object().path() + "': no Map09Manager to roll the credits");
    }
}

engine::Routine SpeakDetector::panelOffLater() {
    co_await engine::waitGame(1.3);
    // Tested again because the panel may have gone during the wait.
    if (panel) panel->setOwnActive(false);
}

// Runs after EndConversation, through the SpeakerManager's ShowShop. The character that was
// speaking is passed on as the shop's keeper.
void SpeakDetector::ShowStore() {
    if (!showShop) return;
    if (!actualShop) {
        engine::log::error("SpeakDetector on '" + object().path() + "': no shop to open");
        return;
    }
    actualShop->setOwnActive(true);
    if (auto* shop = actualShop->get<ShopController>()) shop->shopKeeper = speakingNPC;
}

} // namespace game
