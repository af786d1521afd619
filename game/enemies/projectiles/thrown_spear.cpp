#include "game/enemies/projectiles/thrown_spear.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/hurt_player.hpp"

namespace game {

void ThrownSpear::describe(engine::TypeBuilder<ThrownSpear>& t) {
    t.routine("NotHurting", &ThrownSpear::NotHurting);
}

void ThrownSpear::collisionBegin(const engine::Collision&) {
    if (hasHit) return;
    hasHit = true;
    // The contact that stops it is still judged as a hit, by whatever it struck, in this same step.
    startRoutine(NotHurting());
}

engine::Routine ThrownSpear::NotHurting() {
    co_await engine::waitGame(kHarmlessAfter);
    object().setTag("Untagged");
    // Its harm settings go too: a lasting touch in god mode would otherwise still count towards a death.
    if (auto* harm = get<HurtPlayer>()) world().destroy(harm);
}

} // namespace game
