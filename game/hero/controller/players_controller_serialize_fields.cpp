/*
 * Registers the scene holder's fields under their own member names, so renaming a member also
 * changes its key; bubblesFx stands outside the shared list and needs its own binding.
 */
#include "game/hero/controller/players_controller_serialize_fields.hpp"

#include "engine/anim/anim_controller.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"

namespace game {

void PlayersControllerSerializeFields::describe(engine::TypeBuilder<PlayersControllerSerializeFields>& t) {
    using H = PlayersControllerSerializeFields;
#define PLAYERS_CONTROLLER_BIND_FIELD(type, name) t.field(#name, &H::name);
    PLAYERS_CONTROLLER_SCENE_FIELDS(PLAYERS_CONTROLLER_BIND_FIELD)
#undef PLAYERS_CONTROLLER_BIND_FIELD
    t.field("bubblesFx", &H::bubblesFx);
}

} // namespace game
