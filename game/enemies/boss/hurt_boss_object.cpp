/*
 * Lets a heavy object follow the boss's x until AttackBoss hands it to gravity, then fades it out
 * on the ground and hangs it up again. The attacking flag separates following from falling and
 * stays set until Restore, so frame() cannot drag the object sideways during the drop or the fade.
 * The object's tag tells FinalBossBehavior whether a contact counts: "HurtBoss" while hanging or
 * falling, "Untagged" once it has touched the ground.
 */
#include "game/enemies/boss/hurt_boss_object.hpp"

#include <algorithm>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Seconds the fallen object takes to fade before it hangs over the boss again.
constexpr double kFadeDuration = 3;
} // namespace

void HurtBossObject::describe(engine::TypeBuilder<HurtBossObject>& t) {
    using H = HurtBossObject;
    t.field("fallingGravity", &H::fallingGravity).field("Boss", &H::Boss).field("ignoreGO", &H::ignoreGO);
    t.method("AttackBoss", &H::AttackBoss);
}

void HurtBossObject::wake() {
    rb = get<engine::Body>();
    polygon_ = get<engine::PolygonCollider>();
    spriteRenderer = get<engine::SpriteView>();
    audioSource = get<engine::SoundSource>();
    startingY = object().position().y;
    if (spriteRenderer) originalColor = spriteRenderer->color;
}

void HurtBossObject::onEnable() {
    for (auto& go : ignoreGO)
        if (go) RefreshIgnore(*go);
}

void HurtBossObject::begin() {
    if (rb) rb->setGravityScale(0);
}

void HurtBossObject::frame() {
    if (attacking || !Boss) return;
    engine::Vec3 p = object().position();
    // Only x follows the boss; the height stays as it is, so the object keeps hanging at its own
    // level.
    p.x = Boss->position().x;
    object().setPosition(p);
}

void HurtBossObject::AttackBoss() {
    // Set along with gravity, since frame() would otherwise keep moving the falling object over
    // the boss.
    attacking = true;
    if (rb) rb->setGravityScale(fallingGravity);
    engine::log::info("The heavy object '" + object().name() + "' drops on the boss");
}

void HurtBossObject::RefreshIgnore(engine::Object& go) {
    // Fetched on demand so that the method does not depend on wake() having filled polygon_.
    if (!polygon_) polygon_ = get<engine::PolygonCollider>();
    auto* other = go.get<engine::Collider>();
    if (!polygon_ || !other) return;
    engine::physics().ignorePair(*other, *polygon_, true);
}

void HurtBossObject::collisionBegin(const engine::Collision& collision) {
    if (!live() || !collision.otherObject) return;
    const engine::Object& other = *collision.otherObject;
    // One sound per drop, at the first contact of any kind; Restore arms it again.
    if (!soundPlayed) {
        soundPlayed = true;
        if (audioSource) audioSource->play();
    }
    // The fading_ check keeps a bounce from starting a second fade. The tag goes before the fade
    // begins, so the boss can touch the lying object without taking a hit.
    if (other.tag() == "Ground" && !fading_) {
        object().setTag("Untagged");
        object().setLayer(engine::Layers::index("Remains"));
        startRoutine(FadeOut());
    }
}

engine::Routine HurtBossObject::FadeOut() {
    // With nothing to fade, the object goes straight back up.
    if (!spriteRenderer) {
        Restore();
        co_return;
    }
    fading_ = true;
    originalColor = spriteRenderer->color;
    const float a0 = originalColor.a;
    const double start = world().clock().gameTime();
    for (;;) {
        const double t = world().clock().gameTime() - start;
        if (t >= kFadeDuration) break;
        engine::Color c = spriteRenderer->color;
        // A straight line from a0 to 0: with a0 = 1, 1.5 s into the 3 s fade gives 1 + 0.5 * (0 -
        // 1) = 0.5.
        c.a = a0 + static_cast<float>(std::clamp(t / kFadeDuration, 0.0, 1.0)) * (0 - a0);
        spriteRenderer->color = c;
        co_await engine::nextFrame();
    }
    engine::Color c = spriteRenderer->color;
    c.a = 0;
    spriteRenderer->color = c;
    Restore();
}

// Undoes everything the drop changed, so that the next AttackBoss starts from the same state as
// the first.
void HurtBossObject::Restore() {
    fading_ = false;
    soundPlayed = false;
    object().setTag("HurtBoss");
    object().setLayer(engine::Layers::index("Default"));
    attacking = false;
    // Uses the boss's present x, as he may have walked on during the fade; without a boss the
    // object rises where it lies.
    const float x = Boss ? Boss->position().x : object().position().x;
    object().setPosition({x, startingY, 0});
    object().setRotation(engine::Quat::identity());
    if (rb) {
        rb->setGravityScale(0);
        // Turning gravity off does not remove speed already gained, so both velocities are cleared
        // or the object would drift.
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
    if (spriteRenderer) {
        engine::Color c = originalColor;
        // Alpha goes to 1 whatever it was before the fade; only the other colour channels come
        // from originalColor.
        c.a = 1;
        spriteRenderer->color = c;
    }
    engine::log::info("The heavy object '" + object().name() + "' hangs over the boss again");
}

} // namespace game
