#pragma once
// The spikes on the map-8 wall: the hero touching them puts the wall back at its start at once.
#include "engine/core/component.hpp"

namespace game {

class SpikeRestarter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpikeRestarter>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
