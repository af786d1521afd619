#pragma once
// Shared pieces of the fuzz targets: a silent log, a check that stops the run on a broken promise, and
// the bytes as text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace fuzzkit {

inline void quiet(engine::LogLevel, std::string_view) {}

inline void check(bool ok) {
    if (!ok) std::abort();
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzzkit
