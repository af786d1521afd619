/*
 * Passes its own object to the linked HurtBossObject on each enable; with no link, or no such
 * component on the target, nothing happens.
 */
#include "game/enemies/boss/refresh_ignore_hurt_boss_go.hpp"

#include "engine/core/object.hpp"
#include "game/enemies/boss/hurt_boss_object.hpp"

namespace game {

void RefreshIgnoreHurtBossGO::describe(engine::TypeBuilder<RefreshIgnoreHurtBossGO>& t) {
    t.field("hurtBossObject", &RefreshIgnoreHurtBossGO::hurtBossObject);
}

void RefreshIgnoreHurtBossGO::onEnable() {
    if (!hurtBossObject) return;
    if (auto* heavy = hurtBossObject->get<HurtBossObject>()) heavy->RefreshIgnore(object());
}

} // namespace game
