#pragma once
// A zone on a rock's path that holds giant rocks while its lever is on and lets them go once it is off.
#include "engine/core/component.hpp"
#include "game/level/switches/lever.hpp"

namespace game {

class StopGiantRock : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StopGiantRock>& t);

    engine::Ref<Lever> lever;

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
};

} // namespace game
