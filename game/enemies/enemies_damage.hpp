#pragma once
// Stand-in for an enemy's health until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class EnemiesDamage : public engine::Component {};

} // namespace game
