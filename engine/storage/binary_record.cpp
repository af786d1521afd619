/*
 * Turns typed values into little-endian payload bytes and back, and wraps a payload in a
 * checksummed frame that can be stored as a file. RecordWriter appends to one growing buffer,
 * while RecordReader moves a single cursor over a view, so reads must repeat the order and widths
 * of the writes. encodeRecord adds the header and checksum; decodeRecord checks magic, version,
 * length and checksum in that order before it copies the payload out. The file functions put disk
 * access around these two, and reading turns a decoding error into a logged nullopt.
 */
#include "engine/storage/binary_record.hpp"

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"

#include <array>
#include <bit>
#include <stdexcept>

namespace engine {
namespace {

// decodeRecord reads the version at offset 4 and the payload length at offset 8 as plain numbers,
// so a change to this layout must change those offsets too.
constexpr std::size_t headerSize = 12; // magic, version, length
constexpr std::size_t trailerSize = 4; // checksum

// Entry i is the result of pushing the single byte i through eight shift steps, low bit first,
// which lets crc32 advance a byte at a time instead of a bit at a time. The table is built at
// compile time.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto crcTable = makeCrcTable();

// Starts at the highest byte and shifts it up, so the byte at the given offset ends lowest: 0C 00
// 00 00 gives 12. The caller must already know that four bytes exist there.
std::uint32_t u32At(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

void appendU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

// Magic bytes shown readably in messages, whatever the file held.
std::string printable(std::string_view bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped as well, so literal text cannot be mistaken for an escape. A
        // newline byte comes out as \x0a.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xf]);
        }
    }
    return out;
}

// Takes the sequence length from the lead byte, gathers six bits from each continuation byte and
// then judges the resulting code point. Empty text is valid.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so a three-byte sequence (extra 2) needs more than
        // 2 left. This keeps the continuation reads below inside the view.
        if (s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms, surrogates and values past the Unicode range. C1 81 decodes to
        // 0x41, below the two-byte minimum 0x80, and ED A0 80 decodes to the surrogate 0xD800.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

// ---- writer

void RecordWriter::writeLittle(std::uint64_t v, int size) {
    // Shifting rather than copying memory gives the same bytes on any host: 0x0102 with size 2 is
    // stored as 02 01.
    for (int i = 0; i < size; ++i)
        bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void RecordWriter::writeU8(std::uint8_t v) {
    writeLittle(v, 1);
}
void RecordWriter::writeU16(std::uint16_t v) {
    writeLittle(v, 2);
}
void RecordWriter::writeU32(std::uint32_t v) {
    writeLittle(v, 4);
}
void RecordWriter::writeI32(std::int32_t v) {
    // The unsigned cast keeps the two's complement pattern, so -1 is stored as FF FF FF FF and
    // readI32 reverses the casts.
    writeLittle(static_cast<std::uint32_t>(v), 4);
}
void RecordWriter::writeI64(std::int64_t v) {
    writeLittle(static_cast<std::uint64_t>(v), 8);
}
void RecordWriter::writeF32(float v) {
    // Stores the exact bit pattern, so there is no decimal rounding and negative zero keeps its
    // sign.
    writeLittle(std::bit_cast<std::uint32_t>(v), 4);
}
void RecordWriter::writeF64(double v) {
    writeLittle(std::bit_cast<std::uint64_t>(v), 8);
}
void RecordWriter::writeBool(bool v) {
    writeLittle(v ? 1u : 0u, 1);
}
void RecordWriter::writeString(std::string_view v) {
    // Checked before anything is appended, so a refused string leaves the buffer as it was. The
    // second test protects the u32 length prefix when the cap is set above what it can hold.
    if (v.size() > stringCap_ || v.size() > UINT32_MAX) {
        throw FormatError("record string of " + std::to_string(v.size()) + " bytes exceeds the limit of " +
                          std::to_string(stringCap_) + " bytes");
    }
    writeU32(static_cast<std::uint32_t>(v.size()));
    bytes_.append(v);
}

// ---- reader

std::uint64_t RecordReader::readLittle(int size, const char* what) {
    auto n = static_cast<std::size_t>(size);
    // Checked before the cursor moves, so a short read throws with the position unchanged and
    // never indexes past the view.
    if (remaining() < n) {
        throw FormatError(std::string("record ends inside a ") + what + " at byte " + std::to_string(pos_) + " (" +
                          std::to_string(remaining()) + " of " + std::to_string(n) + " bytes left)");
    }
    std::uint64_t v = 0;
    // The index runs from n - 1 down to 0; comparing before the decrement lets an unsigned counter
    // stop there instead of wrapping.
    for (std::size_t i = n; i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
    pos_ += n;
    return v;
}
std::uint8_t RecordReader::readU8() {
    return static_cast<std::uint8_t>(readLittle(1, "u8"));
}
std::uint16_t RecordReader::readU16() {
    return static_cast<std::uint16_t>(readLittle(2, "u16"));
}
std::uint32_t RecordReader::readU32() {
    return static_cast<std::uint32_t>(readLittle(4, "u32"));
}
std::int32_t RecordReader::readI32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittle(4, "i32")));
}
std::int64_t RecordReader::readI64() {
    return static_cast<std::int64_t>(readLittle(8, "i64"));
}
float RecordReader::readF32() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(readLittle(4, "f32")));
}
double RecordReader::readF64() {
    return std::bit_cast<double>(readLittle(8, "f64"));
}
bool RecordReader::readBool() {
    // Saved first because readLittle has moved the cursor by the time the value is judged, and the
    // message should name the byte itself.
    std::size_t at = pos_;
    auto v = readLittle(1, "bool");
    if (v > 1) throw FormatError("record bool at byte " + std::to_string(at) + " holds " + std::to_string(v));
    return v == 1;
}
std::string RecordReader::readString() {
    std::size_t at = pos_;
    // From here on a throw leaves the cursor just past the length prefix, not back at the start,
    // so the same string cannot simply be read again.
    auto length = static_cast<std::size_t>(readLittle(4, "string length"));
    if (length > stringCap_) {
        throw FormatError("record string at byte " + std::to_string(at) + " is " + std::to_string(length) +
                          " bytes, over the limit of " + std::to_string(stringCap_));
    }
    if (remaining() < length) {
        throw FormatError("record ends inside a string at byte " + std::to_string(at) + " (" +
                          std::to_string(remaining()) + " of " + std::to_string(length) + " bytes left)");
    }
    // Still a view: the text is copied only after its length and encoding have passed.
    std::string_view text = bytes_.substr(pos_, length);
    if (!validUtf8(text)) throw FormatError("record string at byte " + std::to_string(at) + " is not valid UTF-8");
    pos_ += length;
    return std::string(text);
}
void RecordReader::expectEnd() const {
    if (!atEnd()) throw FormatError("record has " + std::to_string(remaining()) + " unread bytes at its end");
}

// ---- framing

std::uint32_t crc32(std::string_view bytes) {
    // The low byte of the running value, mixed with the input byte, picks the table entry while
    // the shift drops that byte. Empty input gives 0, because the initial and final xor cancel
    // out.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = crcTable[(c ^ static_cast<unsigned char>(ch)) & 0xffu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string encodeRecord(std::string_view magic, std::uint32_t version, std::string_view payload) {
    // A payload of 5 bytes becomes 12 + 5 + 4 = 21. The checksum covers the payload alone; the
    // header fields are checked by value and against the total size when decoding.
    if (magic.size() != 4) throw std::invalid_argument("record magic must be 4 bytes");
    if (payload.size() > UINT32_MAX) throw std::invalid_argument("record payload too large");
    std::string out;
    out.reserve(headerSize + payload.size() + trailerSize);
    out.append(magic);
    appendU32(out, version);
    appendU32(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    appendU32(out, crc32(payload));
    return out;
}

DecodedRecord decodeRecord(std::string_view bytes, std::string_view magic, std::uint32_t maxVersion,
                           std::size_t maxPayload) {
    if (magic.size() != 4) throw std::invalid_argument("record magic must be 4 bytes");
    // Must come first: the reads at fixed header offsets below rely on these 12 bytes being
    // present.
    if (bytes.size() < headerSize) {
        throw FormatError("record truncated: " + std::to_string(bytes.size()) + " bytes, shorter than its " +
                          std::to_string(headerSize) + "-byte header");
    }
    if (bytes.substr(0, 4) != magic) {
        throw FormatError("record has wrong magic '" + printable(bytes.substr(0, 4)) + "', expected '" +
                          printable(magic) + "'");
    }
    std::uint32_t version = u32At(bytes, 4);
    // Version 0 is refused, so formats written through encodeRecord must be numbered from 1.
    if (version == 0 || version > maxVersion) {
        throw FormatError("record has unknown version " + std::to_string(version) + " (supported: 1 to " +
                          std::to_string(maxVersion) + ")");
    }
    std::size_t length = u32At(bytes, 8);
    if (length > maxPayload) {
        throw FormatError("record has bad payload length " + std::to_string(length) + " (limit " +
                          std::to_string(maxPayload) + ")");
    }
    std::size_t expected = headerSize + length + trailerSize;
    // The size has to match exactly. With a length of 5 the record is 21 bytes: 20 is reported as
    // truncated, and 22 as having 1 byte after the checksum.
    if (bytes.size() < expected) {
        throw FormatError("record truncated: " + std::to_string(bytes.size()) + " of " + std::to_string(expected) +
                          " bytes");
    }
    if (bytes.size() > expected) {
        throw FormatError("record has bad payload length " + std::to_string(length) + ": " +
                          std::to_string(bytes.size() - expected) + " bytes follow the checksum");
    }
    std::string_view payload = bytes.substr(headerSize, length);
    // The exact size check above keeps this read in range. The payload is then copied, so the
    // result does not depend on the input bytes staying alive.
    if (u32At(bytes, headerSize + length) != crc32(payload)) throw FormatError("record checksum mismatch");
    return {version, std::string(payload)};
}

bool writeRecordFile(const std::filesystem::path& path, std::string_view magic, std::uint32_t version,
                     std::string_view payload) {
    // A magic of the wrong size or an oversized payload throws before the disk is touched; a
    // failed write gives false instead.
    return atomicWrite(path, encodeRecord(magic, version, payload));
}

std::optional<DecodedRecord> readRecordFile(const std::filesystem::path& path, std::string_view magic,
                                            std::uint32_t maxVersion, std::size_t maxPayload) {
    // The framing bytes are added to the limit so that a file holding a payload of exactly
    // maxPayload bytes can still be read.
    auto bytes = readWholeFile(path, headerSize + maxPayload + trailerSize);
    if (!bytes) return std::nullopt;
    // Only format errors become nullopt. The invalid_argument for a magic that is not 4 bytes is a
    // caller's mistake and passes through.
    try {
        return decodeRecord(*bytes, magic, maxVersion, maxPayload);
    } catch (const FormatError& e) {
        log::error("Record file '" + path.string() + "': " + e.what());
        return std::nullopt;
    }
}

} // namespace engine
