#pragma once
// Stand-in for a hidden platform (a secret) until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class PlatformHidden : public engine::Component {};

} // namespace game
