#pragma once
// The folder where preferences and save slots live. Only plain file names are accepted, so nothing
// read from data or typed by a player can reach outside it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DataFileInfo {
    std::string name;
    // Nanoseconds since the file clock's epoch; only compared with other such times.
    std::int64_t lastWriteTime = 0;
};

class DataFolder {
public:
    // The user's data folder for app: $XDG_DATA_HOME/<app>/, else $HOME/.local/share/<app>/.
    explicit DataFolder(std::string_view app = "platformer");
    // Resolves the default location without creating it. An app name that is not a plain name is
    // logged and replaced by "platformer".
    static std::filesystem::path defaultRoot(std::string_view app = "platformer");

    const std::filesystem::path& root() const { return root_; }
    // Points the folder elsewhere (tests use a temporary folder). Nothing is created yet.
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    // Creates the folder when missing; false (and an error) when that is impossible.
    bool ensureExists() const;

    // root/name for a plain file name; names that are empty or hold "..", "/", "\", ":" or a NUL
    // are refused with an error.
    std::optional<std::filesystem::path> path(std::string_view name) const;

    bool exists(std::string_view name) const;
    // The file's bytes; nullopt when the name is refused or the file is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    // Atomic replacement of the file, creating the folder first.
    bool write(std::string_view name, std::string_view bytes) const;
    // Regular files whose names match pattern ('*' any run, '?' one character), sorted by name.
    std::vector<DataFileInfo> list(std::string_view pattern) const;
    // True when the file is gone afterwards.
    bool remove(std::string_view name) const;

    // Whether name matches the glob pattern; exposed for callers that filter names themselves.
    static bool matches(std::string_view pattern, std::string_view name);

private:
    std::filesystem::path root_;
};

} // namespace engine
