#pragma once
// Watches the bounces of the scene's mushrooms: after the third in a row the hero's body passes through
// all of them until the count is back at 0; a grounded hero starts the count again.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MushroomBehaveJump;
class PlayerOneScript;
class PlayersController;

class SpringMushManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpringMushManager>&) {}

    std::vector<engine::Ref<MushroomBehaveJump>> mushroomBehaveJump;
    engine::Ref<PlayersController> pcontroller;
    engine::Ref<PlayerOneScript> pOne;
    bool alreadyIgnored = false;

    void begin() override;
    void frame() override;

private:
    void ignoreMushrooms(bool on);
};

} // namespace game
