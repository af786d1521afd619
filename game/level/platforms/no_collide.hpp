#pragma once
// Keeps its collider and its parent's collider from touching each other.
#include "engine/core/component.hpp"

namespace game {

class NoCollide : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NoCollide>&) {}

    void begin() override;
};

} // namespace game
