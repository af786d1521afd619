#pragma once
// The older trigger carrier: the hero standing still in it rides along a little faster and gets his
// previous parent back when he leaves; a dead bee's remains ride along too.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayersController;

class Grabber : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Grabber>&) {}

    engine::Ref<PlayersController> playersController;
    // The hero's parent before he was taken aboard.
    engine::Ref<engine::Object> oldParent;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void enter(engine::Collider& other);
    void leave(engine::Collider& other);
    bool tookHero_ = false;
};

} // namespace game
