/*
 * Resolves one root folder and does file work on plain names directly inside it. Operations on a
 * named file go through path(), which refuses a bad name before the disk is touched, while list()
 * walks the folder itself. write() creates the folder on demand; reading, testing and listing
 * leave a missing folder missing. The only state is root_, so after setRoot later calls work in
 * the new place.
 */
#include "engine/storage/data_folder.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace engine {
namespace {

bool isPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Refuses two dots anywhere, so a harmless-looking "a..b" is turned down as well.
    if (name.find("..") != std::string_view::npos) return false;
    // The explicit length 4 matters: the set contains a NUL, and a plain C string would end there
    // and lose both the NUL and the colon.
    return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

// An environment value counts only when it is an absolute path, as the XDG rules require.
std::optional<std::filesystem::path> absoluteEnv(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the next location is tried.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

} // namespace

DataFolder::DataFolder(std::string_view app) : root_(defaultRoot(app)) {}

std::filesystem::path DataFolder::defaultRoot(std::string_view app) {
    std::string appName(app);
    if (!isPlainName(appName)) {
        log::error("Data folder: app name '" + appName + "' is not a plain name; using 'platformer'");
        appName = "platformer";
    }
    // With XDG_DATA_HOME=/data and app "platformer" this gives /data/platformer; a relative value
    // falls through to HOME.
    if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return *xdg / appName;
    if (auto home = absoluteEnv("HOME")) return *home / ".local" / "share" / appName;
    log::warning("Data folder: neither XDG_DATA_HOME nor HOME is an absolute path; using './" + appName + "'");
    return std::filesystem::path(".") / appName;
}

bool DataFolder::ensureExists() const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    std::filesystem::create_directories(root_, ec);
    if (ec || !std::filesystem::is_directory(root_)) {
        const std::string why = ec ? ec.message() : std::string("not a folder");
        log::error("Data folder '" + root_.string() + "' cannot be created: " + why);
        // Noted here because write() stops when this returns false and never reaches atomicWrite,
        // which notes its own failures.
        noteWriteFailure(root_, "the folder cannot be created: " + why);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::path(std::string_view name) const {
    if (!isPlainName(name)) {
        log::error("Data folder: refused file name '" + std::string(name) + "'");
        return std::nullopt;
    }
    return root_ / std::string(name);
}

bool DataFolder::exists(std::string_view name) const {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    // The error code overload gives false instead of throwing, so a missing file, a folder and a
    // failed query all answer false.
    return std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    auto p = path(name);
    if (!p) return std::nullopt;
    return readWholeFile(*p);
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const {
    auto p = path(name);
    // The name is checked first, so a refused name does not create the folder.
    if (!p || !ensureExists()) return false;
    return atomicWrite(*p, bytes);
}

std::vector<DataFileInfo> DataFolder::list(std::string_view pattern) const {
    std::vector<DataFileInfo> out;
    std::error_code ec;
    // A folder that does not exist yet is an ordinary empty list, without a log line.
    if (!std::filesystem::is_directory(root_, ec)) return out;
    std::filesystem::directory_iterator it(root_, ec);
    if (ec) {
        log::error("Data folder '" + root_.string() + "' cannot be listed: " + ec.message());
        return out;
    }
    for (const auto& entry : it) {
        // Each entry has its own error code, so one that cannot be queried is skipped and the
        // listing goes on.
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        std::string name = entry.path().filename().string();
        if (!matches(pattern, name)) continue;
        auto time = entry.last_write_time(entryError);
        if (entryError) continue; // vanished while listing
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
        out.push_back({std::move(name), static_cast<std::int64_t>(ns)});
    }
    // Directory order is arbitrary; the name order makes ties between equal times reproducible.
    std::sort(out.begin(), out.end(), [](const DataFileInfo& a, const DataFileInfo& b) { return a.name < b.name; });
    return out;
}

bool DataFolder::remove(std::string_view name) const {
    auto p = path(name);
    if (!p) return false;
    std::error_code ec;
    // Removing a file that is not there sets no error, so it counts as success; only a real
    // failure gives false.
    std::filesystem::remove(*p, ec);
    if (ec) {
        log::error("Cannot remove '" + p->string() + "': " + ec.message());
        return false;
    }
    return true;
}

bool DataFolder::matches(std::string_view pattern, std::string_view name) {
    // Greedy match with one backtrack point: linear in practice, no recursion on hostile patterns.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes just after
            // it. For "*.sav" and "a.b.sav", the first dot matches but 's' fails against 'b', so
            // the star grows until it covers "a.b" and ".sav" fits the rest.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run, so "save*" accepts "save".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace engine
