#pragma once
// Gives a speaker other lines for a player who used god mode, or who plays the hard difficulty, by
// replacing the conversation of the speaker on the same object when it wakes.
#include <vector>

#include "engine/core/component.hpp"
#include "game/text/conversations/dialogue.hpp"

namespace game {

class AdaptConversation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AdaptConversation>& t);

    std::vector<Dialogue> conversationToReplace;
    bool godMode = false;
    bool hardMode = false;

    void wake() override;

private:
    void replace();
};

} // namespace game
