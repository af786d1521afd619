#pragma once
// The rising lava of the lava run: it rises above where it was enabled, pauses, sinks back, pauses, and
// starts over. The hurt code treats touching it as an instant death, even in god mode.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/time/routine.hpp"

namespace game {

class MovingLava : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MovingLava>& t);

    engine::Ref<engine::Body> rb;
    float speed = 2;
    float maxHeight = 5;
    float waitTimeUp = 1;
    float waitTimeDown = 1;
    engine::Vec2 initialPosition{};
    bool startMovingLava = false;
    engine::Ref<engine::Object> player;
    float minSpeed = 0.5f;
    float maxSpeed = 0.8f;
    float distanceThreshold = 25;
    float finishSpeed = 0;
    bool finished = false;
    bool variableSpeed = false;
    // The running cycle; none while the lava stands.
    engine::RoutineHandle cycle;

    void onEnable() override;

    void StartMovingLavaNow();
    void StopMovingLava();
    void RestoreLavaMesh();
    float AdjustSpeed();

    bool cycling() const { return cycle.running(); }

private:
    engine::Routine LavaCycle();
    // The delayed half of a stop: back to the start, then the mesh shows again.
    void ReturnToStart();
    void findPlayer();
    engine::Vec2 where() const;
    void moveTo(engine::Vec2 to);
    void showMesh(bool on);
};

} // namespace game
