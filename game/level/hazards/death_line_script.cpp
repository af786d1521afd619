/*
 * Destroys what touches the line: solid contacts and triggers both lead to Swallow(), which picks
 * the object to remove and lets the spared tags through. begin() separately switches off
 * collisions with the listed objects.
 */
#include "game/level/hazards/death_line_script.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {

bool spared(const engine::Object& o) {
    return o.tag() == "PlayerOne" || o.tag() == "PlatformFall";
}

} // namespace

void DeathLineScript::describe(engine::TypeBuilder<DeathLineScript>& t) {
    t.field("thingsToIgnore", &DeathLineScript::thingsToIgnore);
}

void DeathLineScript::begin() {
    auto* own = object().get<engine::Collider>();
    if (!own) {
        if (!thingsToIgnore.empty())
            engine::log::warning("DeathLineScript: no collider to keep apart from thingsToIgnore");
        return;
    }
    // The pairs are set once, here, so an object added to thingsToIgnore later still collides.
    // Empty references and objects without a collider are passed over.
    for (const auto& thing : thingsToIgnore) {
        if (!thing) continue;
        if (auto* c = thing->get<engine::Collider>()) engine::physics().ignorePair(*own, *c, true);
    }
}

void DeathLineScript::collisionBegin(const engine::Collision& col) {
    if (col.other) Swallow(*col.other);
}

void DeathLineScript::triggerBegin(engine::Collider& other) {
    Swallow(other);
}

void DeathLineScript::Swallow(engine::Collider& other) {
    // The whole thing goes: the object that carries the collider's body, or the collider's own object.
    engine::Object& part = other.object();
    engine::Body* body = other.body();
    engine::Object& whole = body ? body->object() : part;
    // Both are checked because the tag may sit on either object, and destroying the whole takes
    // the part with it.
    if (spared(part) || spared(whole)) return;
    world().destroy(&whole);
}

} // namespace game
