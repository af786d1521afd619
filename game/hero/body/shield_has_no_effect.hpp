#pragma once
// Marks a harmful object that the hero's shield cannot stop: it hurts him from the front too.
#include "engine/core/component.hpp"

namespace game {

class ShieldHasNoEffect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShieldHasNoEffect>&) {}
};

} // namespace game
