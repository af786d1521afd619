/*
 * Instantiates the templates in parts at the door's position, both on enabling and on each direct
 * call to CreateRuins; earlier pieces are not tracked, so a further call lays another set.
 */
#include "game/menus/intro/intro_door_script.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void IntroDoorScript::describe(engine::TypeBuilder<IntroDoorScript>& t) {
    t.field("parts", &IntroDoorScript::parts);
    t.method("CreateRuins", &IntroDoorScript::CreateRuins);
}

void IntroDoorScript::onEnable() {
    CreateRuins();
}

void IntroDoorScript::CreateRuins() {
    for (const engine::TemplateRef& part : parts)
        if (part) engine::instantiate(world(), part, object().position(), engine::Quat::identity(), object().parent());
}

} // namespace game
