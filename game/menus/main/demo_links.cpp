/*
 * Four methods without parameters, registered by name so that they can be called from outside the
 * code, each pass one fixed address to open, which hands it to the application.
 */
#include "game/menus/main/demo_links.hpp"

#include <string>

#include "engine/app/application.hpp"

namespace game {

void DemoLinks::describe(engine::TypeBuilder<DemoLinks>& t) {
    t.method("OpenPhoneStorePage", &DemoLinks::OpenPhoneStorePage)
        .method("OpenIndieStorePage", &DemoLinks::OpenIndieStorePage)
        .method("OpenPcStorePage", &DemoLinks::OpenPcStorePage)
        .method("OpenChatInvite", &DemoLinks::OpenChatInvite);
}

void DemoLinks::open(std::string_view address) {
    // The view is copied into a std::string before it goes to the application.
    app().openAddress(std::string(address));
}

void DemoLinks::OpenPhoneStorePage() {
    open(kPhoneStorePage);
}
void DemoLinks::OpenIndieStorePage() {
    open(kIndieStorePage);
}
void DemoLinks::OpenPcStorePage() {
    open(kPcStorePage);
}
void DemoLinks::OpenChatInvite() {
    open(kChatInvite);
}

} // namespace game
