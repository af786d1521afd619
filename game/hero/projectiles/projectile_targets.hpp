#pragma once
// What the hero's arrows, plungers and hammers do to what they touch, shared by the three: crates break
// and chests open, a skeleton's head knocks its shield away, checkpoints, hint boards and levers answer a
// trigger touch; and the hero's own colliders, which a fresh projectile passes through.
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {
class Collider;
class Object;
class World;
} // namespace engine

namespace game {

class ProjectileTargets {
public:
    // Projectiles slower than this (units per second) work no crate, lever, checkpoint or hint board.
    static constexpr float kMinSpeed = 0.5f;

    // What a trigger touch did, in the order the tests are made.
    enum class Trigger { None, CheckPoint, HintBoard, Lever };

    // A crate breaks, else a chest opens; anything else is left alone.
    static void BreakOrOpen(engine::Object& other);
    // A skeleton hit on the head or on its stomp area loses its shield.
    static void CheckHeadShot(engine::Object& other);
    // The checkpoint is lit (and the tests go on), a hint board is armed, or a lever not yet switched by
    // this projectile is switched; `leverActivated` is set by the last. Gives the last thing done.
    static Trigger TouchTrigger(engine::Object& other, bool& leverActivated);

    // Every collider of the hero's current body, inactive parts included; empty without a body.
    static std::vector<engine::Ref<engine::Collider>> HeroColliders(engine::World& world);
    // The body's own first collider, the one a spent projectile becomes solid to again.
    static engine::Collider* HeroFirstCollider(engine::World& world);
    // Sets or clears the ignoring of every pair between the two lists.
    static void IgnoreBetween(const std::vector<engine::Ref<engine::Collider>>& a,
                              const std::vector<engine::Ref<engine::Collider>>& b, bool ignore);
    // The colliders on the object and its children.
    static std::vector<engine::Ref<engine::Collider>> CollidersOf(engine::Object& o);
};

} // namespace game
