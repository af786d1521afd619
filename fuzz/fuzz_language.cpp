// Language files from outside: any bytes give a table or a refusal with an error, never a crash, and every
// key read back from a table is found in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/text/localisation/language_file.hpp"

namespace {

void quiet(engine::LogLevel, std::string_view) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* language : {"English", "Chinese"}) {
        auto contents = game::LanguageFile::read(text, language, "fuzz.xml");
        if (!contents) continue;
        if (!contents->hasLanguage && !contents->table.empty()) __builtin_trap();
        for (const auto& [key, value] : contents->table)
            if (contents->table.find(key) == contents->table.end()) __builtin_trap();
    }
    return 0;
}
