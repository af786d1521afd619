/*
 * Polls the watched object each frame and raises the detector's dependingOn, which
 * StartConversation reads; nothing here lowers it again.
 */
#include "game/text/conversations/depending_on.hpp"

#include "game/text/conversations/speak_detector.hpp"

namespace game {

void DependingOn::describe(engine::TypeBuilder<DependingOn>& t) {
    t.field("WhatToDepend", &DependingOn::WhatToDepend).field("checkEnable", &DependingOn::checkEnable);
}

void DependingOn::begin() {
    speakDetector = get<SpeakDetector>();
}

void DependingOn::frame() {
    if (!WhatToDepend || !speakDetector) return;
    // With checkEnable false, an inactive object is the match.
    if (WhatToDepend->activeInTree() == checkEnable) speakDetector->dependingOn = true;
}

} // namespace game
