#pragma once
// A blast: shortly after it appears it damages every enemy and pushes every loose body around it,
// harder the closer the body is.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/collider.hpp"

namespace game {

class Explosionkiller : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Explosionkiller>& t);

    float attackDamage = 0;
    // What the last blast scan found.
    std::vector<engine::Ref<engine::Collider>> inExplosionRadius;
    float ExplosionForceMulti = 0;
    float ExplosionRadius = 0;
    float offsetY = 0;

    void begin() override;
    void Explode();
    // A target scene data may name; the blast's lifetime is its template's business.
    void Destroymyself() {}
};

} // namespace game
