#pragma once
// A light that goes out at the lowest quality level and comes on at every other one. Until the level first
// asks for a change, the light stays as the scene has it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
} // namespace engine

namespace game {

class HideLightOnLowQuality : public engine::Component {
public:
    static void describe(engine::TypeBuilder<HideLightOnLowQuality>& t);

    engine::Ref<engine::Light> light2D;
    bool active = false; // the state this component last gave the light

    void begin() override;
    void frame() override;
};

} // namespace game
