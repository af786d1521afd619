#pragma once
// Which way an archer steps while it relocates between shots: along its facing or against it.
#include <string_view>

namespace game {

enum class RelocationDirection { Forward = 0, Backward = 1 };

constexpr std::string_view nameOf(RelocationDirection d) {
    return d == RelocationDirection::Forward ? "Forward" : "Backward";
}

} // namespace game
