#pragma once
// A trigger that sends its box back: once the box's own collider enters, the box returns to where it
// stood at start after a short cool-down.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace game {

class RestoreTheBox : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RestoreTheBox>& t);

    engine::Vec2 originalPos{};
    engine::Ref<engine::Object> theBox;
    float cooldown = 0.5f;
    bool startCooldown = false;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
