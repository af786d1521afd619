#pragma once
// One tag found in a text: its name, what follows the name inside the opening tag, and the range of
// visible characters it covers (end one past the last).
#include <string>

namespace game {

struct TagContent {
    std::string tag;
    std::string parameters;
    int startPos = 0;
    int endPos = 0;
    bool operator==(const TagContent&) const = default;
};

} // namespace game
