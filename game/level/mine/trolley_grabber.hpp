#pragma once
// Boards the hero onto the mine trolley: once its detector sees him and he touches the trolley, his body
// becomes the trolley's child without a body of its own, and the trolley, tagged "PlayerOne", is the one
// body that rides, jumps and takes the hits.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class TrolleyGrabber : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrolleyGrabber>& t);

    engine::Ref<engine::Object> playerMask;
    // The rock group rebuilt with this trolley on a respawn; its outline lets the boarded trolley in.
    engine::Ref<engine::Object> rockIsTrigger;
    bool playerDetected = false;

    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;

    void HandlePlayerOnPlatform(engine::Object& player);
    // Puts a replacement hero body (the armourless one) on the trolley.
    void RegrabNakedPlayer(engine::Object& nakedPlayer);

private:
    // Boarding steps shared with the replacement body: parented, blinking with the trolley, bodiless.
    void Seat(engine::Object& player);
};

} // namespace game
