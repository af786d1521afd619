/*
 * Sends its message to the notice board when an object that also carries this component enters the
 * zone.
 */
#include "game/level/crates/the_box.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/text/localisation/translate.hpp"

namespace game {

void TheBox::describe(engine::TypeBuilder<TheBox>& t) {
    t.field("boardTranslate", &TheBox::boardTranslate)
        .field("msgChange", &TheBox::msgChange)
        .field("notChecker", &TheBox::notChecker);
}

void TheBox::triggerBegin(engine::Collider& other) {
    if (notChecker || !other.object().get<TheBox>() || !boardTranslate) return;
    // The parameter goes in before GetTxt, which is called to renew the text with it.
    boardTranslate->msgParam = msgChange;
    boardTranslate->GetTxt();
}

} // namespace game
