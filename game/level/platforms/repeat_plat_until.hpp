#pragma once
// The trigger that stops its spawner's repeated platforms when the hero reaches it, and re-arms the
// spawner's detection.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlatSpawner;

class RepeatPlatUntil : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RepeatPlatUntil>&) {}

    engine::Ref<PlatSpawner> platSpawner;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
