#pragma once
// The intro's skip prompt: names the skip control of the device in use through the text key beside it.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class MiniCheckControls : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MiniCheckControls>&) {}

    void begin() override;

    // The key for the device flags as they stand.
    static std::string PromptKey();
};

} // namespace game
