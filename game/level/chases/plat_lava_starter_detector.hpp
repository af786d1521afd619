#pragma once
// A trigger on the hero's path through the lava run: the starter sets the platforms falling and, ten
// seconds later, the lava rising and the ground gate closed; the finisher ends the run.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class Map07Manager;
class MovingLava;

class PlatLavaStarterDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatLavaStarterDetector>& t);

    engine::Ref<engine::Object> platformLavaFallPosition;
    engine::TemplateRef platformLavaFall;
    std::vector<engine::Ref<engine::Object>> platfromFallSpawner;
    engine::Ref<MovingLava> movingLava;
    bool detected = false;
    engine::Ref<engine::Object> tmpPlatLavaFall;
    engine::RoutineHandle startRoutine_;
    bool finisher = false;
    engine::Ref<Map07Manager> map07Manager;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    void StopLavaDetector();
    bool GetDetected() const { return detected; }

private:
    engine::Routine StartLavaLater();
    void placeGate(float localY);
};

} // namespace game
