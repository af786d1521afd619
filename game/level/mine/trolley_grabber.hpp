#pragma once
// Holds the hero on the mine trolley he rides. For now only the hand-over of a replacement body; the
// boarding and the ride come with the railway.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class TrolleyGrabber : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrolleyGrabber>&) {}

    // Waits for the railway: does nothing yet.
    void RegrabNakedPlayer(engine::Object& nakedPlayer) { (void)nakedPlayer; }

    // The rock group rebuilt with this trolley on a respawn.
    engine::Ref<engine::Object> rockIsTrigger;
};

} // namespace game
