// A preferences file from outside: loading any bytes gives a store (maybe empty) without a crash, and
// what it keeps saves and reloads to the very same file. A file over the size limit is never replaced by
// a save without a change; one that does not parse is kept aside, byte for byte, before the save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"

namespace {

constexpr std::string_view fileName = "prefs.json";
// The size over which the store refuses to read the file.
constexpr std::size_t maxFileBytes = std::size_t{16} << 20;

void quiet(engine::LogLevel, std::string_view) {}

void check(bool ok) {
    if (!ok) std::abort();
}

std::filesystem::path& folderPath() {
    static std::filesystem::path p;
    return p;
}

void removeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folderPath(), ec);
}

engine::DataFolder& folder() {
    static engine::DataFolder f = [] {
        engine::DataFolder d;
        d.setRoot(folderPath());
        return d;
    }();
    return f;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&quiet);
    // A memory-backed folder when there is one: every save syncs to disk, which would set the pace.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    folderPath() = base / ("platformer_fuzz_prefs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folderPath());
    std::atexit(&removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(folderPath() / fileName, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        check(static_cast<bool>(out));
    }
    const std::filesystem::path aside = folderPath() / (std::string(fileName) + ".corrupt-1");
    std::error_code ec;
    std::filesystem::remove(aside, ec);

    engine::Preferences prefs(folder(), std::string(fileName));
    (void)prefs.readInt("volume");
    (void)prefs.readFloat("volume");
    (void)prefs.readString("volume");

    check(prefs.save());
    if (size > maxFileBytes) {
        // Unreadable: left exactly as it was.
        check(std::filesystem::file_size(folderPath() / fileName) == size);
        return 0;
    }
    if (std::filesystem::exists(aside, ec)) {
        std::ifstream in(aside, std::ios::binary);
        check(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
    }
    const auto first = folder().read(fileName);
    check(first.has_value());
    check(prefs.load());
    check(prefs.save());
    check(folder().read(fileName) == first);
    return 0;
}
