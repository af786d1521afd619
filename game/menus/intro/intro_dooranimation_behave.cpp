/*
 * When its animation state is left, finds an IntroDoorScript in the world and calls CreateRuins,
 * or does nothing without one.
 */
#include "game/menus/intro/intro_dooranimation_behave.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/intro/intro_door_script.hpp"

namespace game {

void IntroDooranimationBehave::exit(engine::StateContext& ctx) {
    if (engine::Ref<IntroDoorScript> door = ctx.object.world().findFirst<IntroDoorScript>()) door->CreateRuins();
}

} // namespace game
