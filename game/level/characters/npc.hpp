#pragma once
// Stand-in for a talking character until the characters land: the end of its conversation does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class NPC : public engine::Component {
public:
    void ConversationEnded(bool disappear) { (void)disappear; }
};

} // namespace game
