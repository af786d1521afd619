/*
 * Each time the component is enabled, it reads the equipment flags and counts from the globals and
 * sets the icons, count text and count background to match. Nothing is updated between two
 * enables.
 */
#include "game/menus/pause/pause_icon_equiped.hpp"

#include <string>

#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setOwnActive(shown);
}

} // namespace

void PauseIconEquiped::describe(engine::TypeBuilder<PauseIconEquiped>& t) {
    t.field("arrows", &PauseIconEquiped::arrows)
        .field("mediBomb", &PauseIconEquiped::mediBomb)
        .field("plunger", &PauseIconEquiped::plunger)
        .field("countTxt", &PauseIconEquiped::countTxt)
        .field("bgCount", &PauseIconEquiped::bgCount);
}

void PauseIconEquiped::onEnable() {
    // Several kinds flagged at once each show their icon; the count is the last of them.
    bool any = false;
    // With 5 arrows and 2 plungers flagged, both icons show and the text is set to 5, then to 2.
    auto show = [&](bool equipped, const engine::Ref<engine::Object>& icon, int count) {
        setShown(icon, equipped);
        // A kind that is not equipped hides only its own icon; clearing the count here would wipe
        // the number of a kind handled before it.
        if (!equipped) return;
        any = true;
        if (countTxt) {
            countTxt->setText(std::to_string(count));
            // The alpha has to be put back, because an earlier enable with nothing equipped left
            // it at 0.
            engine::Color c = countTxt->colour();
            c.a = 1;
            countTxt->setColour(c);
        }
        setShown(bgCount, true);
    };
    show(G::usingArrows, arrows, G::arrowsCount);
    show(G::holdingBomb, mediBomb, G::bombCount);
    show(G::usingPlunger, plunger, G::plungerCount);
    if (any) return;
    if (countTxt) {
        countTxt->setText("");
        engine::Color c = countTxt->colour();
        c.a = 0;
        countTxt->setColour(c);
    }
    setShown(bgCount, false);
}

} // namespace game
