#pragma once
// The three save slots: one file per slot in the data folder, each holding one DataToSave record in a
// versioned, checksummed frame. A file that cannot be decoded or trusted counts as no save.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/flow/state/data_to_save.hpp"

namespace game {

class SaveSystem {
public:
    // Slot key to file path, "Slot1" to "Slot3" in that order.
    using SlotTable = std::vector<std::pair<std::string, std::filesystem::path>>;

    static constexpr std::string_view kRecordMagic = "PSLT";
    static constexpr std::uint32_t kRecordVersion = 1;
    static constexpr std::size_t kMaxPayload = 64 * 1024;
    static constexpr std::size_t kMaxString = 64;
    static constexpr int kSlotCount = 3;

    // "Slot<n>.save" for n from 1 to 3.
    static std::string SlotFileName(int n);
    static SlotTable BuildSlotTable();

    // savedGameExist = at least one slot file holds a good record.
    static void CheckIfFileExist();
    // Writes the record into the current slot's file, atomically; true only when it landed.
    static bool SaveData(const DataToSave& data);
    // The current slot's record (the newest slot's when none is chosen), or none.
    static std::optional<DataToSave> LoadData();
    // The same with a given slot table; an entry whose path the data folder refused is empty.
    static std::optional<DataToSave> LoadData(const SlotTable& table);
    // Chooses currentSlot: the slot whose file was written last, the first of equal times; "Slot1" when
    // no slot file exists.
    static void GetLastModifiedFile(const SlotTable& table);

    // The file's bytes for a record, and the record of a file's bytes (none, logged, when the frame,
    // a field or a value's range is wrong). `source` names the file in messages.
    static std::string Encode(const DataToSave& data);
    static std::optional<DataToSave> Decode(std::string_view fileBytes, const std::string& source);
    // The record of a slot file, or none (logged when the file exists but cannot be used).
    static std::optional<DataToSave> ReadSlotFile(const std::filesystem::path& path);
};

} // namespace game
