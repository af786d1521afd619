/*
 * Readies the exit when an object tagged PlayerOne enters the trigger: the door's facing goes into
 * GlobalVarsInGame, the silhouette is switched off, the mask is shown and the exit object
 * activated. Mask and exit are checked separately, so a missing mask is logged and the exit still
 * opens.
 */
#include "game/flow/chain/enable_exit_mask.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mask_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/silhouette_controller.hpp"

namespace game {

void EnableExitMask::describe(engine::TypeBuilder<EnableExitMask>& t) {
    t.field("exitMask", &EnableExitMask::exitMask)
        .field("endMap", &EnableExitMask::endMap)
        .field("reverse", &EnableExitMask::reverse);
}

void EnableExitMask::triggerBegin(engine::Collider& other) {
    // The tag is tested on the entering object itself, whereas the silhouette controller is
    // searched for up its parents.
    if (other.object().tag() != "PlayerOne") return;
    GlobalVarsInGame::reverseExit = reverse;
    // The hero walks in behind the door; a silhouette would show him through it.
    if (SilhouetteController* silhouette = other.object().findInParents<SilhouetteController>())
        silhouette->DisableSilhouette();

    engine::MaskView* mask = exitMask ? exitMask->get<engine::MaskView>() : nullptr;
    if (mask)
        mask->setEnabled(true);
    else
        engine::log::error("EnableExitMask on '" + object().path() + "': exitMask has no sprite mask");

    if (endMap)
        endMap->setOwnActive(true);
    else
        engine::log::error("EnableExitMask on '" + object().path() + "': endMap is not set");
}

} // namespace game
