/*
 * Finds asset files below the resource root by a path without extension, and turns them into
 * shared instances. A table of loaders, keyed by type, says which extensions a type has and how
 * its text is parsed. find goes from that table through locate, which checks the path and picks
 * the file, to the cache, and only on a miss to readFile and parseUntyped. Loaders and cache are
 * shared by all Resources objects in the process; an object itself adds only its root. The load
 * functions and list log what went wrong, while find reports it through why.
 */
#include "engine/data/resources.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/gradient.hpp"
#include "engine/data/template.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// How one asset type is loaded. load takes the file's text and the asset's path, and returns the
// instance with its type erased; the map key tells which type it was.
struct LoaderEntry {
    std::string name;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::string&, const std::string&)> load;
};

void addBuiltins(std::map<std::type_index, LoaderEntry>& m);

std::map<std::type_index, LoaderEntry>& loaders() {
    // The built-in loaders go into a local map, not through loaders(): calling this function again
    // while its static is being initialised is undefined behaviour.
    static std::map<std::type_index, LoaderEntry> m = [] {
        std::map<std::type_index, LoaderEntry> init;
        addBuiltins(init);
        return init;
    }();
    return m;
}

// Wraps a typed load function. The shared_ptr<void> it yields still destroys the object as a T,
// since the deleter travels with the pointer.
template <class T>
void builtin(std::map<std::type_index, LoaderEntry>& m, std::vector<std::string> ext,
             std::shared_ptr<T> (*load)(const std::string&, const std::string&)) {
    m[typeid(T)] = {
        demangle(typeid(T).name()), std::move(ext),
        [load](const std::string& text, const std::string& path) -> std::shared_ptr<void> { return load(text, path); }};
}

void addBuiltins(std::map<std::type_index, LoaderEntry>& m) {
    builtin<Curve>(m, {".json"}, &Curve::fromText);
    builtin<Gradient>(m, {".json"}, &Gradient::fromText);
    builtin<DataAsset>(m, {".json"}, &DataAsset::fromText);
    builtin<Template>(m, {".json"}, &Template::fromText);
}

// Shared assets: (type, file) → instance, for the whole process.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> c;
    return c;
}

const std::vector<std::string>& textExtensions() {
    static const std::vector<std::string> e = {".txt", ".xml", ".json"};
    return e;
}

// An empty file counts as read and gives an empty text; whether that is valid is left to the
// parser.
bool readFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// The file is inside the root once links are followed.
bool inside(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(root, ec);
    if (ec) return false;
    fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    // Compares whole path components, not characters: with root /data/resources, the file
    // /data/resources2/a.json shares a text prefix but differs at the last root component, so it
    // is outside.
    auto [ri, fi] = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
    return ri == r.end();
}

} // namespace

Resources::Resources(fs::path dataRoot) : root_(dataRoot / "resources") {}

// Checks the text of a path only, without touching the disk. Asset paths are relative, with '/'
// between parts. A folder may also be empty, meaning the root itself, or end in one '/'.
bool Resources::validPath(std::string_view path, std::string* why, bool folder) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return folder ? true : refuse("empty path");
    if (path.front() == '/' || path.front() == '\\') return refuse("absolute path");
    // Refuses drive letters such as "C:", and with them any path whose second character is a
    // colon.
    if (path.size() >= 2 && path[1] == ':') return refuse("absolute path");
    if (path.find('\\') != std::string_view::npos) return refuse("backslash in path");
    if (path.find('\0') != std::string_view::npos) return refuse("NUL in path");
    std::string_view rest = path;
    if (folder && rest.back() == '/') rest.remove_suffix(1);
    size_t start = 0;
    // The <= lets a trailing '/' show up as an empty last part: "a/" gives "a", then start = 2 =
    // size and an empty part, which is refused. Without a trailing '/', the last part sets start
    // to size + 1 and the loop ends.
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view part = rest.substr(start, end - start);
        if (part.empty()) return refuse("empty part in path");
        if (part == "..") return refuse("\"..\" in path");
        if (part == ".") return refuse("\".\" in path");
        start = end + 1;
    }
    return true;
}

// Joins a folder and a single file name so that the name cannot add levels or climb out: "ui" or
// "ui/" with "menu" gives "ui/menu", and "" with "menu" gives "menu".
std::optional<std::string> Resources::joinName(std::string_view folder, std::string_view name) {
    std::string why;
    if (!validPath(folder, &why, true)) {
        log::error("Resource folder '" + std::string(folder) + "' refused: " + why);
        return std::nullopt;
    }
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
        log::error("Resource name '" + std::string(name) + "' refused: separator in a name");
        return std::nullopt;
    }
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos) {
        log::error("Resource name '" + std::string(name) + "' refused: not a plain name");
        return std::nullopt;
    }
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

void Resources::registerUntyped(std::type_index type, std::string name, std::vector<std::string> extensions,
                                UntypedLoader load) {
    // Registering a type again replaces its loader; instances already cached stay.
    loaders()[type] = {std::move(name), std::move(extensions), std::move(load)};
}

bool Resources::hasLoader(std::type_index type) {
    return loaders().count(type) != 0;
}

std::string Resources::typeName(std::type_index type) {
    auto it = loaders().find(type);
    return it == loaders().end() ? demangle(type.name()) : it->second.name;
}

// Finds the one file that path names with any of the extensions. On failure it writes through why
// without a null check, so callers must pass a string.
std::optional<fs::path> Resources::locate(const std::vector<std::string>& extensions, std::string_view path,
                                          std::string* why) const {
    std::string reason;
    if (!validPath(path, &reason)) {
        *why = "refused: " + reason;
        return std::nullopt;
    }
    fs::path base = root_ / fs::path(std::string(path));
    std::vector<fs::path> found;
    for (const std::string& ext : extensions) {
        // The extension is appended, not swapped in, so "menu.v2" looks for "menu.v2.json".
        fs::path f = base;
        f += ext;
        std::error_code ec;
        // The search for an equal path keeps an extension listed twice from counting as two files.
        if (fs::is_regular_file(f, ec) && std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
    }
    if (found.empty()) {
        *why = "not found";
        return std::nullopt;
    }
    // Order of extensions does not decide: with notes.txt and notes.json both there, a text lookup
    // of "notes" is refused.
    if (found.size() > 1) {
        *why = "ambiguous: " + found[0].filename().string() + " and " + found[1].filename().string();
        return std::nullopt;
    }
    // validPath saw only the text; a link below the root can still lead elsewhere.
    if (!inside(root_, found[0])) {
        *why = "refused: outside the resource root";
        return std::nullopt;
    }
    return found[0];
}

// Files are located before the cache is asked, so a cached asset whose file has gone is reported
// as not found. why may be null.
std::shared_ptr<void> Resources::find(std::type_index type, std::string_view path, std::string* why) const {
    std::string reason;
    auto it = loaders().find(type);
    if (it == loaders().end()) {
        if (why) *why = "no loader for assets of type " + demangle(type.name());
        return nullptr;
    }
    const LoaderEntry& entry = it->second;
    auto file = locate(entry.extensions, path, &reason);
    if (!file) {
        if (why) *why = reason;
        return nullptr;
    }
    // The resolved path makes two routes to one file share an instance. The type belongs to the
    // key because the same .json file may be loaded as a Curve and as a Gradient.
    auto key = std::make_pair(type, fs::weakly_canonical(*file).string());
    if (auto c = cache().find(key); c != cache().end()) return c->second;
    std::string text;
    if (!readFile(*file, text)) {
        if (why) *why = "cannot read " + file->string();
        return nullptr;
    }
    std::shared_ptr<void> asset = parseUntyped(type, text, std::string(path), why);
    // Failures are not cached, so the next call reads the file again. A cached instance lives
    // until the process ends, and later edits to its file are not picked up.
    if (asset) cache()[key] = asset;
    return asset;
}

// Parses text without using files or the cache, so each call makes its own request to the loader.
// A std::exception from the loader and a null result both come back as null with a reason.
std::shared_ptr<void> Resources::parseUntyped(std::type_index type, const std::string& text, const std::string& path,
                                              std::string* why) {
    auto it = loaders().find(type);
    if (it == loaders().end()) {
        if (why) *why = "no loader for assets of type " + demangle(type.name());
        return nullptr;
    }
    std::shared_ptr<void> asset;
    try {
        asset = it->second.load(text, path);
    } catch (const std::exception& e) {
        if (why) *why = std::string("cannot be read: ") + e.what();
        return nullptr;
    }
    if (!asset && why) *why = "cannot be read";
    return asset;
}

std::shared_ptr<void> Resources::loadUntyped(std::type_index type, std::string_view path) const {
    std::string why;
    auto a = find(type, path, &why);
    if (!a) log::warning("Resource '" + std::string(path) + "' (" + typeName(type) + "): " + why);
    return a;
}

// Texts are not cached; each call reads the disk.
std::optional<std::string> Resources::loadText(std::string_view path) const {
    std::string why;
    auto file = locate(textExtensions(), path, &why);
    std::string text;
    if (file && readFile(*file, text)) return text;
    if (file) why = "cannot read " + file->string();
    log::warning("Text resource '" + std::string(path) + "': " + why);
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::type_index type, std::string_view folder) const {
    std::vector<std::string> out;
    std::string why;
    if (!validPath(folder, &why, true)) {
        log::error("Resource folder '" + std::string(folder) + "' refused: " + why);
        return out;
    }
    auto it = loaders().find(type);
    if (it == loaders().end()) {
        log::warning("No loader for assets of type " + demangle(type.name()));
        return out;
    }
    fs::path dir = root_ / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        log::warning("Resource folder '" + std::string(folder) + "' not found");
        return out;
    }
    // Sorts the result and merges files that differ only by extension, as both give the same path.
    std::set<std::string> paths;
    for (fs::recursive_directory_iterator i(dir, ec), end; !ec && i != end; i.increment(ec)) {
        if (!i->is_regular_file(ec)) continue;
        std::string name = i->path().filename().string();
        for (const std::string& ext : it->second.extensions) {
            // Needs at least one character before the extension, so a file called just ".json" is
            // skipped.
            if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
            // Relative to the root, not to the listed folder, so that results can be passed back
            // to find: listing "ui" yields "ui/menu" for ui/menu.json. generic_string below
            // supplies the '/' separators validPath demands.
            fs::path rel = fs::relative(i->path(), root_, ec);
            if (ec) break;
            std::string p = rel.generic_string();
            paths.insert(p.substr(0, p.size() - ext.size()));
            break;
        }
    }
    out.assign(paths.begin(), paths.end());
    return out;
}

} // namespace engine
