#pragma once
// A stream of small pooled rocks: once the hero enters its trigger, one rock from the pools is put at the
// spawn point every 2 s until DeactivateMiniRocks stops it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class ProjectilePools;

class MiniRockSpawnerActivator : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MiniRockSpawnerActivator>& t);

    engine::Ref<engine::Object> miniRockSpawner;
    engine::Ref<ProjectilePools> projectilePools;
    bool activated = false;

    void triggerBegin(engine::Collider& other) override;

    void ActivateMiniRocks();
    void DeactivateMiniRockSpawner();
    void SpawnMiniRocks();
};

} // namespace game
