#pragma once
// A frog that hops straight up on a timer and cannot be pushed while it sits. A hit makes it leap up and
// away from where it last saw the hero, then rest stunned for `stonedTime` seconds without hopping.
#include "game/enemies/standalone/frog_ai.hpp"

namespace game {

class GreenFrog : public FrogAI {
public:
    static void describe(engine::TypeBuilder<GreenFrog>& t);

    GreenFrog() : FrogAI("Stoned") {}

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;

    void FrogBehave();
    void CheckPlayer();
    void Jump();
};

} // namespace game
