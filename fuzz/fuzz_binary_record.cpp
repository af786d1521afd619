// Save-record bytes from outside: decoding either gives a record that encodes back to the same bytes
// or throws FormatError; reading values from any bytes either succeeds within the bytes or throws
// FormatError, and every string read writes back to the bytes it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/errors.hpp"
#include "engine/storage/binary_record.hpp"

namespace {

constexpr std::string_view magic = "FUZZ";
constexpr std::uint32_t maxVersion = 3;
constexpr std::size_t maxPayload = 1 << 16;
constexpr std::size_t stringCap = 1 << 12;

void check(bool ok) {
    if (!ok) std::abort();
}

void fuzzDecode(std::string_view bytes) {
    try {
        engine::DecodedRecord r = engine::decodeRecord(bytes, magic, maxVersion, maxPayload);
        check(r.version >= 1 && r.version <= maxVersion);
        check(r.payload.size() <= maxPayload);
        check(engine::encodeRecord(magic, r.version, r.payload) == bytes);
    } catch (const engine::FormatError&) {
    }
}

// The first byte says how many of the following bytes are a script of reads; the rest is read.
void fuzzReader(std::string_view input) {
    if (input.empty()) return;
    const std::size_t scriptLength = std::min<std::size_t>(static_cast<std::uint8_t>(input[0]) % 32, input.size() - 1);
    const std::string_view script = input.substr(1, scriptLength);
    const std::string_view bytes = input.substr(1 + scriptLength);
    engine::RecordReader reader(bytes, stringCap);
    try {
        for (char op : script) {
            const std::size_t before = reader.position();
            switch (static_cast<std::uint8_t>(op) % 9) {
            case 0:
                reader.readU8();
                break;
            case 1:
                reader.readU16();
                break;
            case 2:
                reader.readU32();
                break;
            case 3:
                reader.readI32();
                break;
            case 4:
                reader.readI64();
                break;
            case 5:
                reader.readF32();
                break;
            case 6:
                reader.readF64();
                break;
            case 7: {
                const bool b = reader.readBool();
                check(bytes[before] == (b ? 1 : 0));
                break;
            }
            default: {
                const std::string s = reader.readString();
                check(s.size() <= stringCap);
                engine::RecordWriter writer(stringCap);
                writer.writeString(s);
                check(writer.bytes() == bytes.substr(before, reader.position() - before));
                break;
            }
            }
            check(reader.position() > before && reader.position() <= bytes.size());
            check(reader.remaining() == bytes.size() - reader.position());
        }
        reader.expectEnd();
        check(reader.atEnd());
    } catch (const engine::FormatError&) {
        check(reader.position() <= bytes.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzDecode(bytes);
    fuzzReader(bytes);
    return 0;
}
