#pragma once
// The display filter of animated texts: the text component runs it on every text before laying it out,
// and it takes the effect and typewriter tags out.
#include <string>

#include "game/text/effects/text_animator_manager.hpp"

namespace game {

struct CustomTextPreprocessor {
    std::string PreprocessText(const std::string& text) const { return TextAnimatorManager::ProcessText(text); }
    std::string operator()(const std::string& text) const { return PreprocessText(text); }
};

} // namespace game
