/*
 * Moves the block through four phases told apart by three flags, with one timer that restarts at
 * each change. Rising and both waits end by time, while sinking ends when collisionBegin meets
 * ground and calls StartGroundWait. The order of tests in frame matters: the ground wait comes
 * first, then the wait in the air, then movement.
 */
#include "game/level/crushers/moving_ground_up_to_down.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crushers/change_to_hurt_smashing_area.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {
namespace {

// Units per second, up and down.
constexpr float kSpeed = 2;

} // namespace

void MovingGroundUpToDown::describe(engine::TypeBuilder<MovingGroundUpToDown>& t) {
    using M = MovingGroundUpToDown;
    t.field("isMovingUp", &M::isMovingUp)
        .field("isWaitingAfterGround", &M::isWaitingAfterGround)
        .field("isWaitingInAir", &M::isWaitingInAir)
        .field("goUpTime", &M::goUpTime)
        .field("goDownTime", &M::goDownTime)
        .field("stopDuration", &M::stopDuration)
        .field("groundWaitDuration", &M::groundWaitDuration)
        .field("shakeRadius", &M::shakeRadius)
        .field("playerLayer", &M::playerLayer)
        .field("objectsToIgnore", &M::objectsToIgnore);
    t.method("StartGroundWait", &M::StartGroundWait);
}

void MovingGroundUpToDown::begin() {
    rb = get<engine::Body>();
    impulseSource = get<engine::ShakeEmitter>();
    audioSource = get<engine::SoundSource>();
    playersController = world().findFirst<PlayersController>();
    engine::Collider* own = get<engine::Collider>();
    if (!own) return;
    // Each collider on a listed object is paired with the block's own, and empty entries are
    // skipped. Without an own collider there is nothing to pair, hence the return above.
    for (const engine::Ref<engine::Object>& o : objectsToIgnore) {
        if (!o) continue;
        for (engine::Collider* c : o->getAll<engine::Collider>())
            engine::physics().ignorePair(*c, *own);
    }
}

void MovingGroundUpToDown::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    if (isWaitingAfterGround) {
        timer += dt;
        if (timer >= groundWaitDuration) {
            // The direction is set before the wait flag falls, so the next frame already rises.
            isMovingUp = true;
            isWaitingAfterGround = false;
            timer = 0;
        }
        // The waits set no velocity; they rely on the zero given to the body when the phase began.
        return;
    }
    if (isWaitingInAir) {
        timer += dt;
        if (timer >= stopDuration) {
            isWaitingInAir = false;
            isMovingUp = false;
            timer = 0;
        }
        return;
    }
    timer += dt;
    if (isMovingUp) {
        // The tags are restored in each rising frame, and just on direct children; a zone nested
        // deeper is not reached.
        for (int i = 0; i < object().numChildren(); ++i)
            if (auto* zone = object().child(i)->get<ChangeToHurtSmashingArea>()) zone->RestoreTags();
        // The velocity is written anew each frame, so a change from a contact does not last.
        if (rb) rb->setVelocity({0, kSpeed});
        // The height of the rise follows from time, not from a position: 3 s at 2 units per second
        // lifts the block about 6 units. Changing kSpeed therefore changes the travel as well.
        if (timer >= goUpTime) {
            if (rb) rb->setVelocity({0, 0});
            isWaitingInAir = true;
            timer = 0;
        }
    } else {
        if (rb) rb->setVelocity({0, -kSpeed});
        // A block that finds no ground keeps sinking; only its timer starts over.
        if (timer >= goDownTime) timer = 0;
    }
}

void MovingGroundUpToDown::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject || !col.other) return;
    engine::Object& other = col.other->object();
    // Remains do not count as a landing: the pair is ignored from the first touch on, so they
    // cannot hold the block up.
    if (other.layer() == engine::Layers::index("Remains")) {
        if (engine::Collider* own = get<engine::Collider>()) engine::physics().ignorePair(*col.other, *own);
        return;
    }
    // The tag may be on the object of the collision or on the one that carries the collider;
    // either is enough.
    if (!col.otherObject->hasTag("Ground") && !other.hasTag("Ground")) return;
    // This stop must come here, as the wait that follows leaves the velocity alone.
    if (rb) rb->setVelocity({0, 0});
    engine::Collider* own = get<engine::Collider>();
    const engine::Vec2 centre = own ? own->bounds().centre() : object().position().xy();
    // The radius is measured from the collider's centre, or from the object's position if it has
    // none. Shake and sound depend on this test, but the wait below does not.
    if (engine::physics().circleAny(centre, shakeRadius, engine::QueryFilter::of(playerLayer))) {
        if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(impulseSource.get());
        if (audioSource) audioSource->play();
    }
    StartGroundWait();
}

// Ends whatever phase was running and starts the wait from zero, so a further ground contact
// during the wait makes it longer.
void MovingGroundUpToDown::StartGroundWait() {
    isMovingUp = false;
    isWaitingInAir = false;
    isWaitingAfterGround = true;
    timer = 0;
}

} // namespace game
