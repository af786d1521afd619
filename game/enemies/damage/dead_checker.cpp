#include "game/enemies/damage/dead_checker.hpp"

#include <exception>

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

namespace {
// Fast enough that the death clip is over in the frame the body shows.
constexpr float kDeathPoseSpeed = 1000;
} // namespace

void DeadChecker::describe(engine::TypeBuilder<DeadChecker>& t) {
    t.field("bodyParts", &DeadChecker::bodyParts);
    t.method("DeadByExplosion", &DeadChecker::DeadByExplosion);
}

void DeadChecker::begin() {
    eDamage = object().get<EnemiesDamage>();
    animator = object().get<engine::StateAnimator>();
}

void DeadChecker::becameVisible() {
    // A body that died out of sight must not be seen dying again; a failure here only costs the pose.
    try {
        if (!eDamage || !eDamage->dead || !object().get<engine::SpriteView>() || !animator) return;
        animator->setSpeed(kDeathPoseSpeed);
        animator->setTriggerParam("Die");
    } catch (const std::exception&) {
    }
}

void DeadChecker::DeadByExplosion() {
    for (const engine::TemplateRef& part : bodyParts)
        if (part) engine::instantiate(world(), part, object().position(), engine::Quat::identity());
}

} // namespace game
