/*
 * Closing the notice puts time back to full speed unless inMenus is set, clears the shared advert
 * flag and fires the animator's close trigger.
 */
#include "game/menus/pause/advert.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void Advert::describe(engine::TypeBuilder<Advert>& t) {
    t.field("animator", &Advert::animator).method("CloseAdv", &Advert::CloseAdv);
}

void Advert::wake() {
    if (!animator) animator = get<engine::StateAnimator>();
}

void Advert::CloseAdv() {
    if (!GlobalVarsInGame::inMenus) app().clock().setTimeScale(1);
    GlobalVarsInGame::advert = false;
    if (animator) animator->setTriggerParam("close");
}

} // namespace game
