#pragma once
// Lets an enemy ride moving tile maps: entering one (its collider on exactly the tile-map layer) makes the
// enemy a child of the map's parent, noted as `currentParent` for the platforms that let it go again.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace game {

class EnemiesDamage;

class EnemiesThroughMap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemiesThroughMap>& t);

    engine::LayerMask TileMapsMasks;
    engine::Ref<engine::Object> currentParent;
    engine::Ref<EnemiesDamage> eDamage; // not otherwise used

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
