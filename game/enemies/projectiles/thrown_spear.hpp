#pragma once
// A goblin's thrown spear: harmful while it flies, spent a tenth of a second after its first solid
// contact (the hero, his shield, the ground), after which it lies where it fell as a harmless stick.
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"

namespace engine {
struct Collision;
}

namespace game {

class ThrownSpear : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ThrownSpear>& t);

    // Seconds from the first contact until the spear no longer hurts.
    static constexpr double kHarmlessAfter = 0.1;

    bool hasHit = false;

    void collisionBegin(const engine::Collision& collision) override;

    engine::Routine NotHurting();
};

} // namespace game
