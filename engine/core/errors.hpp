#pragma once
// The engine's exceptions: an empty reference dereferenced, a scene or template that cannot load,
// stored data that cannot be decoded.
#include <stdexcept>
#include <string>

namespace engine {

struct MissingReference : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
