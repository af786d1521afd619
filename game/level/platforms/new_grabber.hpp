#pragma once
// A trigger carrier for moving platforms of any kind: the hero standing in it rides along, and is let go
// a moment after he leaves it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class PlayersController;

class NewGrabber : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NewGrabber>& t);

    engine::Ref<PlayersController> playersController;
    bool playerOneOnPlat = false;
    // The hero's object whose contact ended, kept for the delayed release.
    engine::Ref<engine::Object> tmpChildObject;
    engine::Ref<engine::Object> objectToChangeParent;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void board(engine::Collider& other);
    engine::Routine releaseLater();
};

} // namespace game
