#pragma once
// The motion both saw kinds share: a blade spinning on a carriage that shuttles along one local axis.
#include "engine/core/object.hpp"

namespace game {

enum class SawAxis { X, Y };

// The saw object's first child is the carriage, the carriage's first child the blade. Returns the
// carriage speed after the move (negated on reaching a bound).
float moveSaw(engine::Object& saw, SawAxis axis, float rotateSpeed, float movSpeed, float movRangeMin,
              float movRangeMax, bool moving, float dt);

} // namespace game
