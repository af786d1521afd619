#pragma once
// A sound clip as the headless engine knows it: a name and a length in seconds, from the clip table.
#include <string>

namespace engine {

struct Clip {
    std::string name;
    double length = 0;
};

} // namespace engine
