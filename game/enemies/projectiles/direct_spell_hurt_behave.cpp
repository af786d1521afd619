/*
 * Switches one collider off at whichever comes first, the end of a timer or the first touch by the
 * hero. Both paths end in DisableCollider, which can run twice without further effect.
 */
#include "game/enemies/projectiles/direct_spell_hurt_behave.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void DirectSpellHurtBehave::describe(engine::TypeBuilder<DirectSpellHurtBehave>& t) {
    t.field("collider2D", &DirectSpellHurtBehave::collider2D)
        .field("disableDelay", &DirectSpellHurtBehave::disableDelay);
    t.method("DisableCollider", &DirectSpellHurtBehave::DisableCollider);
}

void DirectSpellHurtBehave::begin() {
    callLater("DisableCollider", disableDelay);
}

void DirectSpellHurtBehave::triggerBegin(engine::Collider& other) {
    // The tag is read from the object that owns the body, so a collider on a child of the hero
    // still counts as the hero.
    engine::Object* body = other.body() ? &other.body()->object() : &other.object();
    if (body->hasTag("PlayerOne")) DisableCollider();
}

void DirectSpellHurtBehave::DisableCollider() {
    if (collider2D) collider2D->setEnabled(false);
}

} // namespace game
