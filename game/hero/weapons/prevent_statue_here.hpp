#pragma once
// A zone where the statue may not be set down: while the hero is inside, the statue is banned, and a
// statue in his hand is swapped for bare hands.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class WeaponController;

class PreventStatueHere : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PreventStatueHere>& t);

    engine::Ref<WeaponController> wP;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void Inside(engine::Collider& other);
};

} // namespace game
