/*
 * Throws the hero up on contact and switches its capsule between solid and trigger by the bounce
 * count. That count is a global shared by the mushrooms; this code raises it but does not reset
 * it. While the capsule is a trigger, the trigger handlers track whether the hero is inside.
 */
#include "game/level/platforms/mushroom_behave_jump.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void MushroomBehaveJump::describe(engine::TypeBuilder<MushroomBehaveJump>& t) {
    t.field("ForceMulti", &MushroomBehaveJump::ForceMulti);
}

void MushroomBehaveJump::begin() {
    animator = get<engine::StateAnimator>();
}

engine::CapsuleCollider* MushroomBehaveJump::solid() const {
    return get<engine::CapsuleCollider>();
}

void MushroomBehaveJump::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject || !col.otherObject->hasTag("PlayerOne")) return;
    col_rb = col.otherBody;
    const PlayersController* pc = PlayersController::inst.get();
    if ((pc && pc->isGrounded) || G::shroomsCount >= kMaxBounces || !col_rb) return;
    // Clearing the velocity first makes the bounce equally strong however fast he was falling, and
    // drops his sideways speed.
    col_rb->setVelocity({0, 0});
    col_rb->applyImpulse({0, ForceMulti});
    if (animator) animator->setTriggerParam("jump");
    ++G::shroomsCount;
    if (auto* sound = get<engine::SoundSource>()) sound->play();
}

void MushroomBehaveJump::frame() {
    engine::CapsuleCollider* capsule = solid();
    if (!capsule) return;
    // The way back to solid also waits for playerInTheMiddle to clear, so that this step does not
    // close the capsule around the hero.
    if (G::shroomsCount == kMaxBounces && !capsule->isTrigger())
        capsule->setTrigger(true);
    else if (G::shroomsCount < kMaxBounces && !playerInTheMiddle && capsule->isTrigger())
        capsule->setTrigger(false);
}

void MushroomBehaveJump::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) playerInTheMiddle = true;
}

void MushroomBehaveJump::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    playerInTheMiddle = false;
    // Solid as soon as he leaves; if the count still stands at three, frame makes it a trigger
    // again.
    if (engine::CapsuleCollider* capsule = solid(); capsule && capsule->isTrigger()) capsule->setTrigger(false);
}

} // namespace game
