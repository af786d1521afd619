#pragma once
// The trigger of the finishing beam of map 7: the hero landing on it rides it, and the lava reaching it
// carries it up.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/body.hpp"

namespace game {

class GrabTovrekToFinishBeamMap07 : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GrabTovrekToFinishBeamMap07>& t);

    engine::Ref<engine::Body> beamRb;

    void triggerBegin(engine::Collider& other) override;
    void ChangeRigidToKinematic();
};

} // namespace game
