#pragma once
// An older vanishing platform kept for its scene fields; it does nothing (`PDisap` does the work).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
} // namespace engine

namespace game {

class PlayersController;

class PlatformDisap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformDisap>&) {}

    engine::Ref<engine::Body> rB;
    engine::Ref<PlayersController> pC;
    engine::Vec2 originPos;
    engine::Ref<PlayersController> playerController;
};

} // namespace game
