#pragma once
// Phones get a slightly brighter global light.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
} // namespace engine

namespace game {

class ChangeGlobalLightDependingDevice : public engine::Component {
public:
    static constexpr float kPhoneBoost = 0.1f;

    static void describe(engine::TypeBuilder<ChangeGlobalLightDependingDevice>& t);

    engine::Ref<engine::Light> globalLight;

    void begin() override;
};

} // namespace game
