#pragma once
// The warm-up of a direct spell where the hero stood: when its particle effect ends it leaves a soul or
// an electrified hurt object (even odds), which never touches the mage that cast it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"

namespace game {

class ElectricityBallPreAttack : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ElectricityBallPreAttack>& t);

    engine::TemplateRef souls;
    engine::TemplateRef electrified;
    // The casting mage's object, set by the cast.
    engine::Ref<engine::Object> mageToAvoid;

    // Called by the particle effect on this object when it stops.
    void particlesStopped();
};

} // namespace game
