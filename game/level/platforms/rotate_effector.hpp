#pragma once
// A one-way platform the hero drops through by holding down on it: its one-way side flips for 0.3 s.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class GameManager;
class PlayersController;

class RotateEffector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RotateEffector>&) {}

    static constexpr double kFlipTime = 0.3;

    engine::Ref<GameManager> gM;
    engine::Ref<PlayersController> pC;

    void begin() override;
    void collisionBegin(const engine::Collision& col) override;
    void collisionStay(const engine::Collision& col) override;

private:
    void pressedThrough(const engine::Collision& col);
    engine::Routine FlipBack();
};

} // namespace game
