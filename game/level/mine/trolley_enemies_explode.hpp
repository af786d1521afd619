#pragma once
// On the trolley: an enemy it runs into takes a heavy hit, as from a blast. The ridden trolley meets an
// enemy with several colliders at once (its own and the hero's), so a touch counts once until all of
// them have let go of that enemy.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class TrolleyEnemiesExplode : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrolleyEnemiesExplode>& t);

    float attackDamage = 30;

    void collisionBegin(const engine::Collision& col) override;
    void collisionEnd(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void Touch(engine::Object& other, int change);

    struct Touching {
        engine::Ref<engine::Object> enemy;
        int contacts = 0;
    };
    std::vector<Touching> touching_;
};

} // namespace game
