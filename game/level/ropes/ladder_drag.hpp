#pragma once
// A brake at a ladder: the hero arriving in the air is slowed hard for a tenth of a second, so that he can
// catch the ladder instead of falling past it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
}

namespace game {

class PlayersController;

class LadderDrag : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LadderDrag>& t);

    engine::Ref<engine::Object> player;
    engine::Ref<PlayersController> playersController;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void RestoreDrag();
};

} // namespace game
