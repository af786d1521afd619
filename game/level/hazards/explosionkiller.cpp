/*
 * Sets off a blast kExplodeDelay seconds after begin(): Explode() first collects the colliders in
 * a circle, then damages enemies and pushes bodies one collider at a time. Targets tagged
 * "IgnoreMedibomb" get neither.
 */
#include "game/level/hazards/explosionkiller.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

namespace {
// Seconds from the start until the explosion goes off.
constexpr double kExplodeDelay = 0.1;
} // namespace

void Explosionkiller::describe(engine::TypeBuilder<Explosionkiller>& t) {
    t.field("attackDamage", &Explosionkiller::attackDamage);
    t.field("ExplosionForceMulti", &Explosionkiller::ExplosionForceMulti);
    t.field("ExplosionRadius", &Explosionkiller::ExplosionRadius);
    t.field("offsetY", &Explosionkiller::offsetY);
    // begin() asks callLater() for this method by name, so the two strings must stay the same.
    t.method("Explode", &Explosionkiller::Explode);
    t.method("Destroymyself", &Explosionkiller::Destroymyself);
}

void Explosionkiller::begin() {
    callLater("Explode", kExplodeDelay);
}

void Explosionkiller::Explode() {
    const engine::Vec3 origin = object().position();
    const engine::Vec2 from{origin.x, origin.y};
    inExplosionRadius.clear();
    // The circle is shifted by offsetY, but the pushes below are measured from the object's own
    // position.
    for (engine::Collider* c : engine::physics().circleAll({origin.x, origin.y + offsetY}, ExplosionRadius))
        inExplosionRadius.emplace_back(c);

    for (const auto& ref : inExplosionRadius) {
        // An earlier push or hit may already have removed it.
        engine::Collider* c = ref.get();
        if (!c) continue;
        engine::Object& target = c->object();
        if (target.tag() == "IgnoreMedibomb") continue;

        if (auto* enemy = target.get<EnemiesDamage>()) enemy->TakeDamage(nullptr, attackDamage, true, false);

        auto* body = target.get<engine::Body>();
        if (!body) continue;
        const engine::Vec3 p = target.position();
        const engine::Vec2 away = engine::Vec2{p.x, p.y} - from;
        const float d = away.length();
        // A body exactly at the origin has no direction to be pushed in, and the divisions by d
        // below would fail.
        if (!(d > 0)) continue;
        body->setVelocity({0, 0});
        float push = ExplosionForceMulti / d;
        if (target.tag() == "Column") {
            body->setConstraints(engine::BodyConstraints::None);
            push *= 50;
        }
        // away / d is the unit direction, so the impulse has the length ExplosionForceMulti / d:
        // with a multiplier of 100, a body 4 units away gets 25, and a "Column" 1250.
        body->applyImpulse(away * (push / d));
    }
}

} // namespace game
