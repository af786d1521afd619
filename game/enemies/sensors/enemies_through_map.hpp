#pragma once
// Stand-in for the component that lets an enemy ride moving tile maps by re-parenting it, until the enemies
// land: the platform carriers put a leaving enemy back under its `currentParent`.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class EnemiesThroughMap : public engine::Component {
public:
    // The parent the enemy was last attached to; none puts it at the top.
    engine::Ref<engine::Object> currentParent;
};

} // namespace game
