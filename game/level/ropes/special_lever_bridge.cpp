/*
 * Lets a hammer hit toggle a set of platforms between shown and hidden. triggerBegin filters the
 * hits and calls ChangePos(), which flips the lever state and starts one fade routine per platform
 * through Activate() or Deactivate(). The fades run over the following frames and change sprite
 * alpha and collider together.
 */
#include "game/level/ropes/special_lever_bridge.hpp"

#include <algorithm>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/projectiles/hammer_script.hpp"

namespace game {

namespace {
// The least time between two switches, and how long a fade lasts.
constexpr float kCooldown = 0.5f;
constexpr float kFadeSeconds = 1;
} // namespace

void SpecialLeverBridge::describe(engine::TypeBuilder<SpecialLeverBridge>& t) {
    t.field("platforms", &SpecialLeverBridge::platforms);
    t.method("ChangePos", &SpecialLeverBridge::ChangePos)
        .method("Activate", &SpecialLeverBridge::Activate)
        .method("Deactivate", &SpecialLeverBridge::Deactivate);
}

void SpecialLeverBridge::begin() {
    animator = get<engine::StateAnimator>();
    audioSource = get<engine::SoundSource>();
}

void SpecialLeverBridge::frame() {
    // Counts up to the limit and then stops. The field starts at 0.5, so the first hit works
    // without a wait.
    if (cooldown < kCooldown) cooldown += static_cast<float>(world().clock().frameDt());
}

void SpecialLeverBridge::triggerBegin(engine::Collider& other) {
    engine::Object& o = other.object();
    // The hammer script may sit on the collider's own object or on the object that holds its body,
    // so both are checked.
    const bool hammer = o.get<HammerScript>() || (other.body() && other.body()->object().get<HammerScript>());
    if (!hammer || cooldown < kCooldown) return;
    ChangePos();
    cooldown = 0;
}

void SpecialLeverBridge::ChangePos() {
    if (audioSource) audioSource->play();
    if (leverIsOff) {
        // The animator's "isOff" runs opposite to leverIsOff: switching on sets it to true while
        // leverIsOff becomes false. Keep the two in step when changing either branch.
        if (animator) animator->setBoolParam("isOff", true);
        leverIsOff = false;
        Activate();
    } else {
        if (animator) animator->setBoolParam("isOff", false);
        leverIsOff = true;
        Deactivate();
    }
}

// A platform without a sprite is left out entirely, so its collider does not change either; one
// without a collider still fades.
void SpecialLeverBridge::Activate() {
    for (const engine::Ref<engine::Object>& p : platforms)
        if (p)
            if (auto* sprite = p->get<engine::SpriteView>())
                startRoutine(FadeInAndEnableCollider(sprite, p->get<engine::Collider>()));
}

void SpecialLeverBridge::Deactivate() {
    for (const engine::Ref<engine::Object>& p : platforms)
        if (p)
            if (auto* sprite = p->get<engine::SpriteView>())
                startRoutine(FadeOutAndDisableCollider(sprite, p->get<engine::Collider>()));
}

// Starts from transparent and not solid, whatever the state before. Both arguments are references
// that are tested again after each wait, because a platform can disappear during the fade.
engine::Routine SpecialLeverBridge::FadeInAndEnableCollider(engine::Ref<engine::SpriteView> spriteRenderer,
                                                            engine::Ref<engine::Collider> collider) {
    if (!spriteRenderer) co_return;
    spriteRenderer->color.a = 0;
    if (collider) collider->setEnabled(false);
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
        elapsed += static_cast<float>(world().clock().frameDt());
        if (!spriteRenderer) co_return;
        const float alpha = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        spriteRenderer->color.a = alpha;
        // The platform becomes solid halfway. With frames of 0.25 s, alpha runs 0.25, 0.5, 0.75, 1
        // and the collider comes on at the second step.
        if (collider && alpha >= 0.5f) collider->setEnabled(true);
        // Leaves before the wait, so the final state is set in the same frame that completes the
        // fade.
        if (elapsed >= kFadeSeconds) break;
        co_await engine::nextFrame();
    }
    if (spriteRenderer) spriteRenderer->color.a = 1;
    if (collider) collider->setEnabled(true);
}

// Mirror of the fade in, starting from opaque and solid.
engine::Routine SpecialLeverBridge::FadeOutAndDisableCollider(engine::Ref<engine::SpriteView> spriteRenderer,
                                                              engine::Ref<engine::Collider> collider) {
    if (!spriteRenderer) co_return;
    spriteRenderer->color.a = 1;
    if (collider) collider->setEnabled(true);
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
        elapsed += static_cast<float>(world().clock().frameDt());
        if (!spriteRenderer) co_return;
        const float alpha = std::clamp(1 - elapsed / kFadeSeconds, 0.0f, 1.0f);
        spriteRenderer->color.a = alpha;
        // The comparison is strict, so at exactly 0.5 the platform still carries the hero. With
        // frames of 0.25 s, alpha runs 0.75, 0.5, 0.25, 0 and the collider goes off at the third
        // step.
        if (collider && alpha < 0.5f) collider->setEnabled(false);
        if (elapsed >= kFadeSeconds) break;
        co_await engine::nextFrame();
    }
    if (spriteRenderer) spriteRenderer->color.a = 0;
    if (collider) collider->setEnabled(false);
}

} // namespace game
