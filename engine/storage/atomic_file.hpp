#pragma once
// Whole-file reads and crash-safe whole-file writes: a write either lands completely or leaves the
// previous file exactly as it was.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Switches that let tests provoke the failures a real disk or a power cut would cause.
struct AtomicWriteFaults {
    // Stop after the temporary file is written and synced but before it replaces the target.
    static inline bool failBeforeRename = false;
};

// Writes bytes to a temporary file beside path, syncs it to disk and renames it over path. On any
// failure: logs an error, removes the temporary file, leaves path untouched and returns false.
bool atomicWrite(const std::filesystem::path& path, std::string_view bytes);

// The whole file as bytes. A missing file gives nullopt without a log line; a file that cannot be
// read, or is larger than maxBytes, gives nullopt and an error.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::size_t{64} << 20);

} // namespace engine
