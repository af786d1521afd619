#pragma once
// Where day ends: the hero passing through switches the sun off for the rest of the scene.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class TurnOffSun : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TurnOffSun>& t);

    engine::Ref<engine::Object> sun;

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
