#pragma once
// Stand-in for the trigger that starts a conversation until conversations land: only the lines it plays.
#include <vector>

#include "engine/core/component.hpp"
#include "game/text/conversations/dialogue.hpp"

namespace game {

class SpeakDetector : public engine::Component {
public:
    std::vector<Dialogue> conversation;
};

} // namespace game
