#pragma once
// The uniform scale the main menu's button animations work on (read back from x), and the linear phase
// they share: a timer grows by the frame time times the speed each frame until it reaches 1.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace game::menu_scaling {

float uniformScale(const engine::Object& o);
void setUniformScale(engine::Object& o, float s);
// The object a scale component works on: its parent (the button holder), or itself when it has none.
engine::Object& holderOf(engine::Object& o);
// from -> to over 1 / speed seconds of game time, one step per frame; a speed of 0 or less jumps to `to`.
engine::Routine scaleLinear(engine::Ref<engine::Object> target, float from, float to, float speed);

} // namespace game::menu_scaling
