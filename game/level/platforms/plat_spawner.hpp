#pragma once
// Sends pooled moving platforms out from a spawn point: repeatedly from the start, or once or repeatedly
// after the hero has been detected.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"

namespace game {

class ProjectilePools;

class PlatSpawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatSpawner>& t);

    engine::Ref<engine::Object> SpawnPoint;
    engine::Ref<engine::Collider> ColliderToIgnorePlat;
    engine::Ref<engine::Collider> ColliderToIgnorePlat2;
    float moveSpeed = 0;
    bool horizontal = false;
    bool waitToDetector = false;
    bool repeat = false;
    bool isDetected = false;
    bool instantiated = false;
    bool notChangeOnCollision = false;
    // Seconds between repeated spawns.
    float timeToSpawn = 0;
    engine::Ref<ProjectilePools> projectilePools;

    void begin() override;
    void frame() override;

    void CreatePlatform();
    void CancelRepeat();

private:
    void startRepeating();
};

} // namespace game
