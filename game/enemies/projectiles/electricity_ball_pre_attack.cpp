/*
 * Replaces the finished warm-up effect with one of two templates at the same position, then
 * exempts the mage's colliders from contact with it.
 */
#include "game/enemies/projectiles/electricity_ball_pre_attack.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ElectricityBallPreAttack::describe(engine::TypeBuilder<ElectricityBallPreAttack>& t) {
    using E = ElectricityBallPreAttack;
    t.field("souls", &E::souls).field("electrified", &E::electrified).field("mageToAvoid", &E::mageToAvoid);
    t.method("particlesStopped", &E::particlesStopped);
}

void ElectricityBallPreAttack::particlesStopped() {
    // A roll of 73 leaves a soul, a roll of 20 the electrified object; exactly 50 also gives the
    // electrified one.
    const bool soul = engine::Random::global().real(0, 100) > 50;
    engine::Object* left =
        engine::instantiate(world(), soul ? souls : electrified, object().position(), engine::Quat::identity());
    // The spawned object stays in the world without a mage to avoid; only the collision exemption
    // is skipped.
    if (!left || !mageToAvoid) return;
    auto* own = left->get<engine::Collider>();
    if (!own) return;
    for (engine::Collider* c : mageToAvoid->findAllInChildren<engine::Collider>(true))
        engine::physics().ignorePair(*own, *c);
}

} // namespace game
