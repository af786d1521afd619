/*
 * Keeps clips in a vector sorted by name, so add and find share one binary search, and builds such
 * a table from JSON text. A bad entry is skipped with a warning, while a wrong overall shape
 * throws and is turned into a logged error and null at the end.
 */
#include "engine/audio/clip_table.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine {

namespace {
bool byName(const std::shared_ptr<Clip>& c, std::string_view name) {
    return c->name < name;
}
} // namespace

std::shared_ptr<Clip> ClipTable::add(std::string name, double length) {
    auto at = std::lower_bound(clips_.begin(), clips_.end(), name, byName);
    // An existing clip keeps its length: adding "jump" with 2 after "jump" with 0.42 gives back
    // the 0.42 clip.
    if (at != clips_.end() && (*at)->name == name) return *at;
    auto clip = std::make_shared<Clip>(Clip{std::move(name), length});
    clips_.insert(at, clip);
    return clip;
}

std::shared_ptr<Clip> ClipTable::find(std::string_view name) const {
    auto at = std::lower_bound(clips_.begin(), clips_.end(), name, byName);
    return at != clips_.end() && (*at)->name == name ? *at : nullptr;
}

std::shared_ptr<ClipTable> ClipTable::fromJson(const std::string& text) {
    using nlohmann::json;
    try {
        json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the table must be an object");
        auto table = std::make_shared<ClipTable>();
        auto list = root.find("clips");
        // An object without "clips" is a valid, empty table, not a failure.
        if (list == root.end()) return table;
        if (!list->is_array()) throw std::runtime_error("'clips' must be a list");
        for (const json& c : *list) {
            if (!c.is_object()) throw std::runtime_error("a clip must be an object");
            auto name = c.find("name");
            auto length = c.find("length");
            // The type is tested before get, which would throw on a mismatch and so lose the whole
            // table instead of one entry.
            if (name == c.end() || !name->is_string() || name->get<std::string>().empty()) {
                log::warning("Clip table: a clip without a name is skipped");
                continue;
            }
            std::string n = name->get<std::string>();
            if (length == c.end() || !length->is_number() || !std::isfinite(length->get<double>()) ||
                length->get<double>() < 0) {
                log::warning("Clip table: clip '" + n + "' needs a length of 0 s or more; it is skipped");
                continue;
            }
            // Tested here because add would return the first clip without a word, and the repeat
            // would go unreported.
            if (table->find(n)) {
                log::warning("Clip table: clip '" + n + "' listed twice; the first counts");
                continue;
            }
            table->add(std::move(n), length->get<double>());
        }
        return table;
    } catch (const std::exception& e) {
        log::error(std::string("Clip table not loaded: ") + e.what());
        return nullptr;
    }
}

} // namespace engine
