#pragma once
// A leftover trigger on the shattering columns; it reacts to nothing.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class columnExplo : public engine::Component {
public:
    void triggerBegin(engine::Collider&) override {}
};

} // namespace game
