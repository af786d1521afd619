#pragma once
// A mushroom that pops up once, the first time the hero passes it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class MushroomBehave : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MushroomBehave>& t);

    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::Object> Shroom;
    bool once = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
