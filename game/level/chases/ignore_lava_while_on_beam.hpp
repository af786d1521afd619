#pragma once
// The beam floating on the lava at the end of map 7: the hero standing on it is spared by the lava until
// the lava rises above him.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class IgnoreLavaWhileOnBeam : public engine::Component {
public:
    static void describe(engine::TypeBuilder<IgnoreLavaWhileOnBeam>& t);

    engine::Ref<engine::Object> lavaToIgnore;
    float deathThreshold = 0.5f;
    bool watchIfLavaIsHigher = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void ignore(engine::Object& hero, bool on);
    // The hero's body whose collisions with the lava are off; none while they are on.
    engine::Ref<engine::Object> ignoring_;
};

} // namespace game
