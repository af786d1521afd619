#pragma once
// Stand-in for the typed-out text effect until it lands: it keeps the message it is to type.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class TypeWriteEffect : public engine::Component {
public:
    std::string msg;
};

} // namespace game
