#pragma once
// A stream of rocks: once the hero enters its trigger it makes a rock at each spawn spot in turn; the
// reset pulse after a respawn stops every stream and clears its rocks.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class RockSpawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RockSpawner>& t);

    engine::TemplateRef rockPrefab;
    std::vector<engine::Ref<engine::Object>> spawnSpots;
    std::vector<engine::Ref<engine::Object>> tmpRocks;
    int nextSpawnPoint = 0;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

    void SpawnRock();
};

} // namespace game
