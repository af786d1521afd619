/*
 * Switches the shield's collider on request and answers a blocked blow with a sound and a brief
 * flash. ShieldShock raises a value on the sprite's material and schedules UnHit to lower it a
 * tenth of a second later. The collider and the flash do not depend on each other, and a part that
 * is not set is skipped.
 */
#include "game/hero/body/shield_collider_activator.hpp"

#include "engine/physics/capsule_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
constexpr const char* kHitValue = "_IsHit";
constexpr double kFlashSeconds = 0.1;
} // namespace

void ShieldColliderActivator::describe(engine::TypeBuilder<ShieldColliderActivator>& t) {
    t.field("shieldCollider", &ShieldColliderActivator::shieldCollider);
    t.field("materialRend", &ShieldColliderActivator::materialRend);
    t.method("ActivateShield", &ShieldColliderActivator::ActivateShield);
    t.method("DeactivateShield", &ShieldColliderActivator::DeactivateShield);
    t.method("ShieldShock", &ShieldColliderActivator::ShieldShock);
    // ShieldShock schedules this method by its text name, so the two strings must agree.
    t.method("UnHit", &ShieldColliderActivator::UnHit);
}

void ShieldColliderActivator::ActivateShield() {
    if (shieldCollider) shieldCollider->setEnabled(true);
}

void ShieldColliderActivator::DeactivateShield() {
    if (shieldCollider) shieldCollider->setEnabled(false);
}

void ShieldColliderActivator::ShieldShock() {
    // Looked up on a block while still empty, then kept for later blocks.
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!material && materialRend) material = materialRend->ownMaterial();
    if (soundManager) soundManager->Play("shieldHitted", false);
    if (material) material->setFloat(kHitValue, 1);
    // Every block schedules its own end of the flash.
    callLater("UnHit", kFlashSeconds);
}

// Running again after the flash has ended just writes 0 once more.
void ShieldColliderActivator::UnHit() {
    if (material) material->setFloat(kHitValue, 0);
}

} // namespace game
