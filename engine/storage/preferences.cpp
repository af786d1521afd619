/*
 * Keeps typed settings in memory and stores them as one JSON object in a file of a DataFolder. The
 * constructor loads at once; after that reads and writes touch only values_, and nothing reaches
 * the disk until save(). load() records in fileState_ how the file was found, and save() combines
 * that with changed_ to decide whether the file may be replaced: an unreadable one stays until
 * something changes, and a corrupt one is first moved aside.
 */
#include "engine/storage/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/data_folder.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t maxFileBytes = std::size_t{16} << 20;

// Each key is stored as {"type": ..., "value": ...} so its type survives the round trip.
std::optional<std::variant<int, float, std::string>> valueFromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& name = type->get_ref<const std::string&>();
    if (name == "int") {
        // The parser holds non-negative integers as unsigned, so they are tested first and -5
        // takes the signed branch. Values outside int are refused rather than wrapped: 3000000000
        // is above 2147483647 and gives nullopt.
        if (value->is_number_unsigned()) {
            auto v = value->get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
            return static_cast<int>(v);
        }
        if (value->is_number_integer()) {
            auto v = value->get<std::int64_t>();
            if (v < INT_MIN || v > INT_MAX) return std::nullopt;
            return static_cast<int>(v);
        }
        return std::nullopt;
    }
    if (name == "float") {
        // Whole numbers are accepted too, so a hand-edited 1 still loads as a float.
        if (!value->is_number()) return std::nullopt;
        auto v = static_cast<float>(value->get<double>());
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    if (name == "string") {
        if (!value->is_string()) return std::nullopt;
        return value->get<std::string>();
    }
    return std::nullopt;
}

} // namespace

Preferences::Preferences(DataFolder& folder, std::string fileName) : folder_(folder), fileName_(std::move(fileName)) {
    load();
}

// A missing key and a key stored with another type both give nullptr. Nothing is converted, so
// readInt on a key holding a float returns the default.
template <typename T> const T* Preferences::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::readInt(std::string_view key, int defaultValue) const {
    const int* v = find<int>(key);
    return v ? *v : defaultValue;
}
float Preferences::readFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(key);
    return v ? *v : defaultValue;
}
std::string Preferences::readString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::writeInt(std::string_view key, int value) {
    // Set even when the value is the same as before; any write is enough to let save() replace an
    // unreadable file.
    changed_ = true;
    values_.insert_or_assign(std::string(key), value);
}
void Preferences::writeFloat(std::string_view key, float value) {
    // The file cannot hold NaN or infinity; refusing here keeps memory and disk in agreement.
    if (!std::isfinite(value)) {
        log::warning("Preferences: refused a non-finite value for '" + std::string(key) + "'");
        return;
    }
    changed_ = true;
    values_.insert_or_assign(std::string(key), value);
}
void Preferences::writeString(std::string_view key, std::string_view value) {
    changed_ = true;
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}
void Preferences::remove(std::string_view key) {
    // Removing an absent key is not a change, so it does not allow save() to replace an unreadable
    // file. clear() counts as one even when there was nothing to clear.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        changed_ = true;
    }
}
void Preferences::clear() {
    changed_ = true;
    values_.clear();
}

bool Preferences::moveCorruptAside() {
    auto p = folder_.path(fileName_);
    if (!p) return false;
    std::error_code ec;
    if (!std::filesystem::exists(*p, ec)) return true; // gone meanwhile: nothing left to keep
    // Takes the first free number, so copies kept earlier survive. If all 1000 are taken the loop
    // ends without an error code and the message below gives no reason.
    for (int n = 1; n <= 1000; ++n) {
        const std::filesystem::path aside = p->string() + ".corrupt-" + std::to_string(n);
        // Looks at the link itself, so a dangling symbolic link also counts as taken and is not
        // replaced by the rename.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        std::filesystem::rename(*p, aside, ec);
        if (ec) break;
        log::warning("Preferences file '" + p->string() + "' did not parse; kept as '" + aside.string() + "'");
        return true;
    }
    log::error("Preferences file '" + p->string() + "' did not parse and cannot be kept aside" +
               (ec ? " (" + ec.message() + ")" : std::string()) + "; not replaced");
    return false;
}

bool Preferences::save() {
    // The player's settings may be in a file this run could not read: only a change replaces it.
    if (fileState_ == FileState::Unreadable && !changed_) {
        log::warning("Preferences file '" + fileName_ + "' could not be read; left as it is");
        return true;
    }
    if (fileState_ == FileState::Corrupt) {
        // When the move fails the file stays in place and the state stays Corrupt, so a later save
        // tries the move again.
        if (!moveCorruptAside()) return false;
        // Set before the write: the bad file is already gone from this path, so if the write
        // fails, the next save need not move anything.
        fileState_ = FileState::Read;
    }
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        nlohmann::json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            // Widening to double is exact, so the narrowing cast on load gives the same float
            // back.
            entry = {{"type", "float"}, {"value", static_cast<double>(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a key or text is replaced rather than making the whole save fail.
    std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // A failed write leaves the values in memory, so save() can be called again.
    if (!folder_.write(fileName_, text)) return false;
    fileState_ = FileState::Read;
    return true;
}

bool Preferences::load() {
    // Everything is reset before the file is read, so loading again discards unsaved changes, and
    // a failed load leaves the preferences empty.
    values_.clear();
    changed_ = false;
    fileState_ = FileState::Read;
    auto p = folder_.path(fileName_);
    if (!p) return false;
    auto text = readWholeFile(*p, maxFileBytes);
    if (!text) {
        std::error_code ec;
        // readWholeFile gives nullopt both for a missing file and for one it could not read or
        // found too large, so the path is examined to tell them apart. A dangling link counts as
        // present and therefore as unreadable.
        const auto status = std::filesystem::symlink_status(*p, ec);
        if (ec || !std::filesystem::exists(status)) return true; // no file yet
        fileState_ = FileState::Unreadable;
        log::warning("Preferences file '" + p->string() +
                     "' cannot be read; starting with no preferences and leaving the file as it is");
        return false;
    }
    auto root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        fileState_ = FileState::Corrupt;
        log::error("Preferences file '" + p->string() + "' is corrupt; starting with no preferences");
        return false;
    }
    for (const auto& [key, entry] : root.items()) {
        // A bad entry costs only that key, and the load still succeeds. As the key never enters
        // values_, the next save writes the file without it.
        if (auto value = valueFromJson(entry)) {
            values_.insert_or_assign(key, std::move(*value));
        } else {
            log::warning("Preferences file '" + p->string() + "': ignored the bad value of '" + key + "'");
        }
    }
    return true;
}

} // namespace engine
