#pragma once
// What the two frogs do alike: find the hero inside their circle, hop, and leap away when hurt.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/strings.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game::frog {

// Sideways and upward strength of the leap away from the hero after a hit.
constexpr float hurtLeapSide = -20;
constexpr float hurtLeapUp = 20;

// Where a frog sits, for the log: "(x, y)" to a tenth.
inline std::string place(const engine::Object& frog) {
    const engine::Vec3 p = frog.position();
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

// The first collider in the circle whose object is the hero's body, or none. The last look is kept in
// `hitColliders` for the frame only.
inline engine::Object* heroInCircle(const engine::Object& frog, float radius, engine::LayerMask mask,
                                    std::vector<engine::Collider*>& hitColliders) {
    hitColliders = engine::physics().circleAll(frog.position().xy(), radius, engine::QueryFilter::of(mask));
    for (engine::Collider* c : hitColliders)
        if (c->object().hasTag("PlayerOne")) return &c->object();
    return nullptr;
}

// A hop straight from rest: the old velocity is dropped first, so every hop is the same height.
inline void hop(engine::Body* body, engine::Vec2 impulse) {
    if (!body) return;
    body->setVelocity({0, 0});
    body->applyImpulse(impulse);
}

// The leap away from the hero, the farther he stood the harder; free to move sideways again.
inline void hurtLeap(engine::Body* body, float direction) {
    const float side = direction * hurtLeapSide;
    engine::log::info(engine::formatShortest(side));
    if (!body) return;
    body->setConstraints(engine::BodyConstraints::FreezeRotation);
    hop(body, {side, hurtLeapUp});
}

} // namespace game::frog
