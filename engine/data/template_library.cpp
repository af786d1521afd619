/*
 * Finds template files below the data root and keeps each parsed one for the life of the process.
 * A lookup checks the path, then the file, then the cache, and parses only on a miss. Failures are
 * reported through an optional reason string and are not cached, so the next lookup tries again.
 */
#include "engine/data/template_library.hpp"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/data/resources.hpp"
#include "engine/data/template.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Entries are not removed or compared with the disk, so an edit to a file already read is not
// picked up.
std::map<std::string, std::shared_ptr<const Template>>& cache() {
    static std::map<std::string, std::shared_ptr<const Template>> c;
    return c;
}

std::optional<fs::path> fileOf(const fs::path& dataRoot, std::string_view path, std::string* why) {
    std::string reason;
    // The path is checked before it is joined to the root, so a refused one never reaches the file
    // system.
    if (!Resources::validPath(path, &reason)) {
        if (why) *why = "refused: " + reason;
        return std::nullopt;
    }
    fs::path file = dataRoot / "templates" / fs::path(std::string(path) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        if (why) *why = "no file " + file.string();
        return std::nullopt;
    }
    return file;
}
} // namespace

// Looks at the path and the file only; a file with broken JSON still exists here.
bool TemplateLibrary::exists(const fs::path& dataRoot, std::string_view path) {
    return fileOf(dataRoot, path, nullptr).has_value();
}

std::shared_ptr<const Template> TemplateLibrary::find(const fs::path& dataRoot, std::string_view path,
                                                      std::string* why) {
    auto file = fileOf(dataRoot, path, why);
    if (!file) return nullptr;
    // The canonical path is the key, so different spellings that lead to the same file share one
    // template.
    std::string key = fs::weakly_canonical(*file).string();
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        if (why) *why = "invalid JSON in " + file->string();
        return nullptr;
    }
    // The path as first asked for becomes the template's name in messages, for example
    // "templates/Projectiles/Arrow.json".
    auto t = std::make_shared<const Template>(std::move(doc), "templates/" + std::string(path) + ".json");
    cache()[key] = t;
    return t;
}

std::shared_ptr<const Template> TemplateLibrary::get(const fs::path& dataRoot, std::string_view path) {
    std::string why;
    auto t = find(dataRoot, path, &why);
    if (!t) log::error("Template '" + std::string(path) + "': " + why);
    return t;
}

} // namespace engine
