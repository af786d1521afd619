/*
 * Slides a door towards one of two heights while moveIt is set, with sound and an optional camera
 * shake during the travel. OpenTheDoor and CloseTheDoor only set flags; frame does the moving,
 * clears moveIt on arrival and stops the sound one frame later. begin has to run first, since both
 * heights come from the position the door has then.
 */
#include "game/level/doors_traps/automatic_door.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

void AutomaticDoor::describe(engine::TypeBuilder<AutomaticDoor>& t) {
    t.field("doorID", &AutomaticDoor::doorID)
        .field("isOpened", &AutomaticDoor::isOpened)
        .field("shakeit", &AutomaticDoor::shakeit)
        .field("moveIt", &AutomaticDoor::moveIt)
        .field("moveUp", &AutomaticDoor::moveUp)
        .field("isReversed", &AutomaticDoor::isReversed)
        .field("speed", &AutomaticDoor::speed)
        .field("doorOpenOffset", &AutomaticDoor::doorOpenOffset);
    t.method("OpenTheDoor", &AutomaticDoor::OpenTheDoor).method("CloseTheDoor", &AutomaticDoor::CloseTheDoor);
}

void AutomaticDoor::begin() {
    rigidbody2d = get<engine::Body>();
    initialPosition = object().position();
    commandedY_ = initialPosition.y;
    // A start height of 3 with an offset of 2 gives 5 here and 1 below; openHeight picks this one
    // only when isReversed is set.
    targetYPosition = initialPosition.y + doorOpenOffset;
    defaultTargetYPosition = initialPosition.y - doorOpenOffset;
    if (shakeit) ImpulseSource = get<engine::ShakeEmitter>();
    audioSource = get<engine::SoundSource>();
}

void AutomaticDoor::frame() {
    if (!moveIt) {
        if (audioSource && audioSource->isPlaying()) audioSource->stop();
        return;
    }
    const float step = speed * static_cast<float>(world().clock().frameDt());
    const float goal = moveUp ? closedHeight() : openHeight();
    const engine::Vec3 at = object().position();
    const float from = rigidbody2d ? commandedY_ : at.y;
    const float y = engine::mathf::approach(from, goal, step);
    commandedY_ = y;
    if (rigidbody2d)
        rigidbody2d->moveTo({at.x, y});
    else
        object().setPosition({at.x, y, at.z});
    // The exact comparison relies on approach ending on the goal itself; if it stopped short,
    // moveIt would stay set and the sound would go on.
    if (y == goal) moveIt = false;
    if (audioSource && !audioSource->isPlaying()) audioSource->play();
    if (shakeit && ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(ImpulseSource.get());
}

void AutomaticDoor::OpenTheDoor() {
    moveIt = true;
    // moveUp means heading for the start height, whichever way that lies: with a positive offset,
    // a reversed door rises to open while this is false.
    moveUp = false;
    isOpened = true;
}

void AutomaticDoor::CloseTheDoor() {
    isOpened = false;
    moveIt = true;
    moveUp = true;
}

} // namespace game
