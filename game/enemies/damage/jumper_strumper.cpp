/*
 * Counts stomps in multiplier and derives from it realmulti, the value GetMulti hands out, which
 * changes on even counts only. It also turns off collisions between the head and any platform that
 * touches it.
 */
#include "game/enemies/damage/jumper_strumper.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/txt_multiplier.hpp"

namespace game {

namespace {
// Stomps past this count no longer raise the multiplier (which then stands at 8).
constexpr int kLastCountedStomp = 15;
} // namespace

void JumperStrumper::describe(engine::TypeBuilder<JumperStrumper>& t) {
    t.field("multiplier", &JumperStrumper::multiplier);
    t.field("realmulti", &JumperStrumper::realmulti);
    t.field("txtMulti", &JumperStrumper::txtMulti);
    t.method("IncreaseMultiplier", &JumperStrumper::IncreaseMultiplier);
}

void JumperStrumper::IncreaseMultiplier() {
    const int m = multiplier;
    multiplier = m + 1;
    // Here m is the count before this stomp: m = 0 stops, m = 1 gives 2 / 2 + 1 = 2, m = 13 gives
    // 14 / 2 + 1 = 8, and m = 15 stops because 16 is past the limit.
    if (m % 2 != 1 || m + 1 > kLastCountedStomp) return;
    realmulti = (m + 1) / 2 + 1;
    if (!txtMulti) return;
    engine::Object* label = engine::instantiate(world(), txtMulti, object().position(), engine::Quat::identity());
    if (!label) return;
    if (auto* txt = label->get<TXTmultiplier>()) txt->SetText("x " + std::to_string(realmulti));
}

void JumperStrumper::collisionBegin(const engine::Collision& collision) {
    // A carrying platform must not keep knocking into the head trigger.
    if (!collision.other || !collision.own || !collision.other->object().hasTag("Platform")) return;
    engine::physics().ignorePair(*collision.other, *collision.own, true);
}

} // namespace game
