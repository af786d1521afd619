#pragma once
// The link buttons: each opens one of the game's pages in the web browser. The addresses are fixed here,
// never taken from scene data, preferences or saves, so no data can send the player elsewhere.
#include <string_view>

#include "engine/core/component.hpp"

namespace game {

class DemoLinks : public engine::Component {
public:
    static constexpr std::string_view kPhoneStorePage = "https://example.com/platformer/phone-store";
    static constexpr std::string_view kIndieStorePage = "https://example.com/platformer/indie-store";
    static constexpr std::string_view kPcStorePage = "https://example.com/platformer/pc-store";
    static constexpr std::string_view kChatInvite = "https://example.com/platformer/chat-invite";

    static void describe(engine::TypeBuilder<DemoLinks>& t);

    void OpenPhoneStorePage();
    void OpenIndieStorePage();
    void OpenPcStorePage();
    void OpenChatInvite();

private:
    void open(std::string_view address);
};

} // namespace game
