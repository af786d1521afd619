/*
 * Makes this object the current map section when the hero enters or stays in its trigger. Switch
 * sets the shared lock, and leaving a trigger schedules its release.
 */
#include "game/presentation/sections/refresh_hide_n_seek.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"

namespace game {

void RefreshHideNSeek::describe(engine::TypeBuilder<RefreshHideNSeek>& t) {
    t.method("ResetRefresh", &RefreshHideNSeek::ResetRefresh);
}

void RefreshHideNSeek::begin() {
    if (!hideNSeek) hideNSeek = world().findFirst<HideNSeek>();
}

void RefreshHideNSeek::Switch() {
    GlobalVarsInGame::currentMapSection = &object();
    if (!hideNSeek) hideNSeek = world().findFirst<HideNSeek>();
    if (hideNSeek) hideNSeek->RefreshMapSections(&object());
    refreshed = true;
}

void RefreshHideNSeek::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (!refreshed) Switch();
}

// Serves a hero already inside when the lock opens, for whom triggerBegin does not come again.
// Sections are compared by name; with no known current section the switch goes ahead.
void RefreshHideNSeek::triggerStay(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne") || refreshed) return;
    if (!hideNSeek) hideNSeek = world().findFirst<HideNSeek>();
    const engine::Object* current = hideNSeek ? hideNSeek->GetCurrentMapSection() : nullptr;
    if (!current || current->name() != object().name()) Switch();
}

void RefreshHideNSeek::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    // The lock is static, so this delayed call frees it for the other section triggers too.
    callLater("ResetRefresh", unlockDelay);
}

} // namespace game
