#pragma once
// A further trigger of a small-rock stream: the hero entering it starts the stream of the activator on
// this object or its nearest ancestor.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class secondaryMiniRockActivator : public engine::Component {
public:
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
