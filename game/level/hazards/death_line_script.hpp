#pragma once
// The death line stretched below a map: whatever falls onto it is removed, except the hero (who dies
// through the harmful object this line also is) and falling platforms, which reset themselves.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class DeathLineScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DeathLineScript>& t);

    // Objects whose first collider never collides with this line.
    std::vector<engine::Ref<engine::Object>> thingsToIgnore;

    void begin() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

private:
    void Swallow(engine::Collider& other);
};

} // namespace game
