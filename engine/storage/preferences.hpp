#pragma once
// The player's settings: a typed key-value store kept as one file in the data folder. Changes are
// visible at once and reach the disk, atomically, on save().
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DataFolder;

class Preferences {
public:
    // Loads fileName from the folder at once, so a later save() never drops what was stored.
    explicit Preferences(DataFolder& folder, std::string fileName = "prefs.json");

    // A missing key, or one stored under another type, reads as the default.
    int readInt(std::string_view key, int defaultValue = 0) const;
    float readFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string readString(std::string_view key, std::string_view defaultValue = {}) const;

    // Replaces the key's value, and its type.
    void writeInt(std::string_view key, int value);
    void writeFloat(std::string_view key, float value);
    void writeString(std::string_view key, std::string_view value);

    bool contains(std::string_view key) const;
    void remove(std::string_view key);
    void clear();

    // Writes every key atomically; false (and an error) leaves the previous file as it was. A file that
    // exists but could not be read is left alone (true, nothing written) until a setting changes; a file
    // that did not parse is first kept beside it as "<file>.corrupt-<n>" (false, nothing written, when
    // that fails).
    bool save();
    // Replaces the values with the file's. A missing file gives an empty store. A file that cannot be
    // read (no permission, over the size limit) or does not parse is logged and gives an empty store;
    // then false.
    bool load();

    const std::string& fileName() const { return fileName_; }

private:
    using Value = std::variant<int, float, std::string>;
    template <typename T> const T* find(std::string_view key) const;

    // What load() found on disk, for save() to keep what it could not read.
    enum class FileState { Read, Unreadable, Corrupt };
    bool moveCorruptAside();

    DataFolder& folder_;
    std::string fileName_;
    FileState fileState_ = FileState::Read;
    bool changed_ = false; // a setting was written, removed or cleared since the load
    // Ordered so the file content is the same for the same values.
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
