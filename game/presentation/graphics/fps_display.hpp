#pragma once
// A frame-rate label: the frames counted over each polling period, as a whole number followed by " fps".
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class TextView;
} // namespace engine

namespace game {

class FPSDisplay : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FPSDisplay>& t);

    engine::Ref<engine::TextView> FpsText;
    float pollingTime = 1;
    double time = 0;
    int frameCount = 0;

    void frame() override;
};

} // namespace game
