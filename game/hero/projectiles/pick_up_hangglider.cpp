/*
 * A one-shot trigger that marks the controller as gliding, makes the glider at the hero and hands
 * it over through AttachHangGlider. The collected flag stops later touches from granting another.
 */
#include "game/hero/projectiles/pick_up_hangglider.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void PickUpHangglider::describe(engine::TypeBuilder<PickUpHangglider>& t) {
    t.field("hangglider", &PickUpHangglider::hangglider).field("light2d", &PickUpHangglider::light2d);
}

void PickUpHangglider::begin() {
    playersController = world().findFirst<PlayersController>();
    animator = get<engine::StateAnimator>();
    // A light set by the template is kept; the search among the children is the fallback.
    if (!light2d) light2d = object().findInChildren<engine::Light>();
}

void PickUpHangglider::triggerBegin(engine::Collider& other) {
    if (collected || !other.object().hasTag("PlayerOne")) return;
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (!playersController) return;
    PlayersController& pc = *playersController;
    // These checks come before collected is set, so a touch that finds no controller or no body
    // leaves the pickup usable for a later one.
    if (!pc.playerOne) pc.GetPlayer();
    if (!pc.playerOne) return;

    pc.isOnHangglider = true;
    collected = true;
    if (light2d) light2d->setEnabled(false);
    engine::Object* glider = nullptr;
    if (hangglider) glider = engine::instantiate(world(), hangglider, pc.playerOne->localPosition(), engine::Quat{});
    if (!glider) engine::log::error("PickUpHangglider on '" + object().name() + "': no glider template");
    pc.AttachHangGlider(glider);
    if (animator) animator->setTriggerParam("PickUp");
}

} // namespace game
