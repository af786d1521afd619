#pragma once
// Sections of a generated world: a place held for them, with no behaviour.
#include "engine/core/component.hpp"

namespace game {

class MapsSections : public engine::Component {};

} // namespace game
