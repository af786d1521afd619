#pragma once
// A one-way platform the hero can drop through with a drop-through jump. For now only its presence
// and fields; letting the hero through comes with the platforms.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class PlayersController;

class RotateEffectorPlat : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RotateEffectorPlat>&) {}

    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;

    // Waits for the platforms: does nothing yet.
    void IsGoingDown(engine::Object& playerOne) { (void)playerOne; }
};

} // namespace game
