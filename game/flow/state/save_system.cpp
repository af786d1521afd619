/*
 * Turns a save record into a slot file and back. A save looks up the path for currentSlot, encodes
 * the record in memory and only then replaces the file; a load first picks the newest readable
 * slot if none is chosen, then reads and checks it. Failures are logged and come back as false or
 * nullopt. Loading also changes shared state: it can set currentSlot and clear lastLevelPlayed.
 */
#include "game/flow/state/save_system.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/data_folder.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

engine::DataFolder& folder() {
    return engine::Application::current().dataFolder();
}

// The result points into the table, so the table must outlive it. Null means no such slot; an
// empty path means a known slot without a usable file path.
const std::filesystem::path* pathOf(const SaveSystem::SlotTable& table, const std::optional<std::string>& key) {
    if (!key) return nullptr;
    for (const auto& [k, p] : table)
        if (k == *key) return &p;
    return nullptr;
}

// Gives 3 for the demo and 9 for the full game with the default orders, so the same record may
// pass in one and fail in the other.
int activeMapOrderLength() {
    return static_cast<int>((G::isDemo ? G::demoMapOrder : G::fullMapOrder).size());
}

} // namespace

std::string SaveSystem::SlotFileName(int n) {
    return "Slot" + std::to_string(n) + ".save";
}

SaveSystem::SlotTable SaveSystem::BuildSlotTable() {
    SlotTable table;
    for (int n = 1; n <= kSlotCount; ++n) {
        auto p = folder().path(SlotFileName(n));
        // A slot without a path keeps its row, so callers can tell it from an unknown key.
        table.emplace_back("Slot" + std::to_string(n), p ? *p : std::filesystem::path{});
    }
    return table;
}

void SaveSystem::CheckIfFileExist() {
    bool any = false;
    // A file counts only if it decodes, so a damaged one does not offer a saved game.
    for (const auto& [key, path] : BuildSlotTable())
        if (!path.empty() && ReadSlotFile(path)) any = true;
    G::savedGameExist = any;
}

std::string SaveSystem::Encode(const DataToSave& data) {
    engine::RecordWriter out(kMaxString);
    data.write(out);
    return engine::encodeRecord(kRecordMagic, kRecordVersion, out.bytes());
}

std::optional<DataToSave> SaveSystem::Decode(std::string_view fileBytes, const std::string& source) {
    try {
        engine::DecodedRecord rec = engine::decodeRecord(fileBytes, kRecordMagic, kRecordVersion, kMaxPayload);
        engine::RecordReader in(rec.payload, kMaxString);
        DataToSave data = DataToSave::read(in);
        // Well-formed bytes can still hold values out of range, which raise no FormatError.
        if (auto bad = data.rangeError(activeMapOrderLength())) {
            engine::log::error("Save file " + source + " is not usable: " + *bad);
            return std::nullopt;
        }
        return data;
    } catch (const engine::FormatError& e) {
        engine::log::error("Save file " + source + " is not usable: " + e.what());
        return std::nullopt;
    }
}

std::optional<DataToSave> SaveSystem::ReadSlotFile(const std::filesystem::path& path) {
    // The file may exceed the payload limit by 64 bytes; decodeRecord is given the payload limit
    // itself.
    auto bytes = engine::readWholeFile(path, kMaxPayload + 64);
    if (!bytes) return std::nullopt;
    return Decode(*bytes, path.string());
}

bool SaveSystem::SaveData(const DataToSave& data) {
    SlotTable table = BuildSlotTable();
    const std::filesystem::path* path = pathOf(table, G::currentSlot);
    if (!path) {
        engine::log::error("Invalid slot name: " + G::currentSlot.value_or(""));
        return false;
    }
    if (path->empty()) {
        engine::log::error("Null Path Error");
        return false;
    }
    std::string bytes;
    try {
        // Encoding comes before any disk access, so a failure here leaves the slot's previous file
        // as it was.
        bytes = Encode(data);
    } catch (const engine::FormatError& e) {
        engine::log::error(std::string("Save record could not be written: ") + e.what());
        return false;
    }
    if (!folder().ensureExists()) return false;
    return engine::atomicWrite(*path, bytes);
}

std::optional<DataToSave> SaveSystem::LoadData() {
    return LoadData(BuildSlotTable());
}

std::optional<DataToSave> SaveSystem::LoadData(const SlotTable& table) {
    if (!G::currentSlot) GetLastModifiedFile(table);
    const std::filesystem::path* path = pathOf(table, G::currentSlot);
    if (!path) {
        engine::log::error("Invalid slot name: " + G::currentSlot.value_or(""));
        return std::nullopt;
    }
    if (path->empty()) {
        engine::log::error("Null Path Error");
        return std::nullopt;
    }
    std::error_code ec;
    // The error_code form does not throw; if the check itself fails, the slot is treated as not
    // found.
    if (!std::filesystem::exists(*path, ec)) {
        engine::log::info("Save file not found in " + path->string());
        G::lastLevelPlayed.reset();
        return std::nullopt;
    }
    auto data = ReadSlotFile(*path);
    // A damaged slot is no save: the continue door must not lead into a map of another slot.
    if (!data) G::lastLevelPlayed.reset();
    return data;
}

void SaveSystem::GetLastModifiedFile(const SlotTable& table) {
    // Only slot files that decode count: a stray "*.save" file can never leave no slot chosen, and a
    // damaged newest slot never hides an older good one.
    std::vector<engine::DataFileInfo> files;
    for (const engine::DataFileInfo& f : folder().list("*.save"))
        for (int n = 1; n <= kSlotCount; ++n)
            if (f.name == SlotFileName(n)) {
                auto p = folder().path(f.name);
                if (p && ReadSlotFile(*p)) files.push_back(f);
            }
    engine::log::info("Number of save files: " + std::to_string(files.size()));
    if (files.empty()) {
        engine::log::warning("No save files found.");
        // Leaves a valid key, so a later save has a target.
        G::currentSlot = "Slot1";
        G::lastLevelPlayed.reset();
        return;
    }
    const engine::DataFileInfo* newest = &files.front();
    for (const engine::DataFileInfo& f : files)
        if (f.lastWriteTime > newest->lastWriteTime) newest = &f;
    auto newestPath = folder().path(newest->name);
    // Stays none if no table row matches, and LoadData then reports an invalid slot.
    G::currentSlot.reset();
    for (const auto& [key, p] : table)
        if (newestPath && p == *newestPath) {
            G::currentSlot = key;
            break;
        }
    engine::log::info("Most recently modified file path: " + (newestPath ? newestPath->string() : newest->name));
    engine::log::info("Last modified slot: " + G::currentSlot.value_or(""));
}

} // namespace game
