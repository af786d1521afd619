#pragma once
// A dead-able enemy's companion: it holds the pieces a blast leaves of the body, and when a dead enemy
// comes into view it jumps the animation straight to the death pose.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Object;
class StateAnimator;
} // namespace engine

namespace game {

class BeeAI;
class EnemiesDamage;

class DeadChecker : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DeadChecker>& t);

    std::vector<engine::TemplateRef> bodyParts;
    engine::Ref<EnemiesDamage> eDamage;
    engine::Ref<engine::StateAnimator> animator;
    // Kept for the scene data; nothing reads them.
    engine::Ref<BeeAI> beeAI;
    engine::Ref<engine::Object> TileMapsMasks;
    engine::Ref<engine::Object> oldParent;

    void begin() override;
    void becameVisible() override;

    void DeadByExplosion();
};

} // namespace game
