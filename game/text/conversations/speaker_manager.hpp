#pragma once
// Stand-in for the conversation runner until it lands: its presence tells a translated text that the
// runner writes the text itself.
#include "engine/core/component.hpp"

namespace game {

class SpeakerManager : public engine::Component {};

} // namespace game
