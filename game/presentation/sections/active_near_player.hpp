#pragma once
// Switches its first child on while something is inside its trigger (the scene's layers choose what
// can touch it) and off when it leaves.
#include "engine/core/component.hpp"

namespace game {

class activeNearPlayer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<activeNearPlayer>& t);

    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void showFirstChild(bool on);
};

} // namespace game
