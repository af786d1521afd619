#pragma once
// The rocks that fall in the background of map 7 once the lava run is over.
#include "engine/core/component.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class FallingBGRocksSpawner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FallingBGRocksSpawner>& t);

    engine::TemplateRef FallingRock;
    engine::TemplateRef FallingRock2;
    float maxRangeX = 0;
    float minRangeX = 0;
    float maxSize = 1;
    float minSize = 1;
    float spawnInterval = 2;
    bool canSpawn = false;
    float minRotation = -30;
    float maxRotation = 30;
    float minTorque = -10;
    float maxTorque = 10;
    engine::RoutineHandle spawning;

    void frame() override;
    void SpawnRock();

private:
    engine::Routine SpawnRocks();
};

} // namespace game
