#pragma once
// Types a message into the text of its object, one character at a time, appended to what it shows.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class TypeWriteEffect : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TypeWriteEffect>& t);

    std::string msg;
    float delay = 0.1f;

    void begin() override;

private:
    engine::Routine typeText();
};

} // namespace game
