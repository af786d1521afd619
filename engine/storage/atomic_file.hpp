#pragma once
// Whole-file reads and crash-safe whole-file writes: a write either lands completely or leaves the
// previous file exactly as it was.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Switches that let tests provoke the failures a real disk or a power cut would cause.
struct AtomicWriteFaults {
    // Stop after the temporary file is written and synced but before it replaces the target.
    static inline bool failBeforeRename = false;
};

// A write that did not land: the file (or the folder that could not be made for it) and why.
struct WriteFailure {
    std::filesystem::path path;
    std::string reason;
};
// Every write failure of the process since the last call, oldest first, so that a program can report
// what the game could only log (a failed autosave must not end as a success).
std::vector<WriteFailure> takeWriteFailures();
// Adds one; atomicWrite and the data folder call it on each failure.
void noteWriteFailure(std::filesystem::path path, std::string reason);

// Writes bytes to a temporary file beside path, syncs it to disk and renames it over path. On any
// failure: logs an error, notes the failure, removes the temporary file, leaves path untouched and
// returns false.
bool atomicWrite(const std::filesystem::path& path, std::string_view bytes);

// Whether a file name is one of atomicWrite's temporary files: ".<target name>.tmp-" and six letters or
// digits.
bool isAtomicWriteTemporary(std::string_view fileName);

// Removes the temporary files a killed or failed atomicWrite left in folder (its own name pattern only,
// regular files last written at least minAge ago, so a write in progress elsewhere keeps its file).
// Gives how many were removed; each removal is logged.
int removeStaleAtomicWriteTemporaries(const std::filesystem::path& folder,
                                      std::chrono::seconds minAge = std::chrono::seconds(60));

// The whole file as bytes. A missing file gives nullopt without a log line; a file that cannot be
// read, or is larger than maxBytes, gives nullopt and an error.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::size_t{64} << 20);

} // namespace engine
