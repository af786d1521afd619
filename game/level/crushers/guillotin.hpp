#pragma once
// A blade that waits at the top, drops to the bottom, waits and rises again on its timers, with the chop,
// rope and blade sounds; any crate that touches it is cut.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class SoundSource;
} // namespace engine

namespace game {

class Guillotin : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Guillotin>& t);

    float movSpeedDown = 1;
    float movSpeedUp = 1;
    float movRangeMax = 0;
    float movRangeMin = 0;
    bool goingDown = false;
    float timer = 0;
    float movSpeed = 0;
    float timeAtBottom = 1;
    float timeAtTop = 1;
    engine::Ref<engine::SoundSource> audioSRopeUp;
    engine::Ref<engine::SoundSource> audioSBladeUp;
    engine::Ref<engine::SoundSource> GuillotineChop;
    engine::Ref<engine::SoundSource> GuillotineChopSuey;
    uint64_t timeBottomSound = 0;
    bool soundUpOnce = false;
    bool soundDownOnce = false;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

private:
    void move(float dt);
};

} // namespace game
