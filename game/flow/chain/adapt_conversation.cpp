/*
 * Swaps the conversation of the SpeakDetector on the same object at wake, when a flag set on this
 * component matches the state of the run in GlobalVarsInGame; otherwise the speaker keeps its own
 * lines.
 */
#include "game/flow/chain/adapt_conversation.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/conversations/speak_detector.hpp"

namespace game {

void AdaptConversation::describe(engine::TypeBuilder<AdaptConversation>& t) {
    t.field("conversationToReplace", &AdaptConversation::conversationToReplace)
        .field("godMode", &AdaptConversation::godMode)
        .field("hardMode", &AdaptConversation::hardMode);
}

void AdaptConversation::wake() {
    if (godMode && GlobalVarsInGame::godModeUsedDetected) replace();
    // The two tests are independent: if both hold, replace runs twice and merely assigns the same
    // lines again.
    if (hardMode && !GlobalVarsInGame::easyMode) replace();
}

void AdaptConversation::replace() {
    auto* speaker = get<SpeakDetector>();
    if (!speaker) {
        engine::log::error("AdaptConversation: no SpeakDetector on '" + object().path() + "'");
        return;
    }
    speaker->conversation = conversationToReplace;
}

} // namespace game
