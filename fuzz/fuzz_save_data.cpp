// A save slot's record from outside: the bytes are taken both as a whole slot file and as the payload
// inside a good frame, so the fields themselves are reached. Decoding gives a record or none (logged),
// never a crash; a record it gives encodes back to the very same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/binary_record.hpp"
#include "fuzz/fuzz_kit.hpp"
#include "game/flow/state/save_system.hpp"

using fuzzkit::check;
using game::SaveSystem;

namespace {

void decode(const std::string& file) {
    auto data = SaveSystem::Decode(file, "fuzz.save");
    if (data) check(SaveSystem::Encode(*data) == file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setSink(&fuzzkit::quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzkit::text(data, size);
    decode(bytes);
    if (size <= SaveSystem::maxPayload)
        decode(engine::encodeRecord(SaveSystem::recordMagic, SaveSystem::recordVersion, bytes));
    return 0;
}
