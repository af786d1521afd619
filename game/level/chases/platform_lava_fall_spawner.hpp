#pragma once
// Drops lava platforms from the scene's pools at its own position, at a steady rate, while the lava run
// is on.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ProjectilePools;

class PlatformLavaFallSpawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformLavaFallSpawner>& t);

    bool startFalling = false;
    int spawnRate = 2;
    int spawnTime = 0;
    float fallVelocity = 0;
    bool stopCoruoutine = false;
    engine::Ref<ProjectilePools> projectilePools;

    void frame() override;
    void SpawnPlatform();
};

} // namespace game
