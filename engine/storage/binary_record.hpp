#pragma once
// Versioned, checksummed binary records for save data. The layout is fixed by the code that writes
// and reads it: little-endian fixed-width numbers, bools as one byte, strings as a u32 byte length
// followed by UTF-8. The file only carries values, never which type to read next.
//
// Framing: magic (4 bytes) | u32 version | u32 payload length | payload | u32 CRC-32 of the payload.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::size_t defaultRecordStringCap = std::size_t{1} << 20;
constexpr std::size_t defaultRecordPayloadCap = std::size_t{16} << 20;

// Appends values to a payload.
class RecordWriter {
public:
    explicit RecordWriter(std::size_t stringCap = defaultRecordStringCap) : stringCap_(stringCap) {}

    void writeU8(std::uint8_t v);
    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeI32(std::int32_t v);
    void writeI64(std::int64_t v);
    void writeF32(float v);
    void writeF64(double v);
    void writeBool(bool v);
    // Throws FormatError for a string over the cap, which the reader would refuse.
    void writeString(std::string_view v);

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    void writeLittle(std::uint64_t v, int size);
    std::string bytes_;
    std::size_t stringCap_;
};

// Reads values back in the order they were written. Every failure throws FormatError.
class RecordReader {
public:
    // Keeps a view: the bytes must outlive the reader.
    explicit RecordReader(std::string_view bytes, std::size_t stringCap = defaultRecordStringCap)
        : bytes_(bytes), stringCap_(stringCap) {}

    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    std::int32_t readI32();
    std::int64_t readI64();
    float readF32();
    double readF64();
    // Only 0 and 1 are bools; any other byte means the data is not what it claims to be.
    bool readBool();
    // Refuses lengths over the cap and text that is not valid UTF-8.
    std::string readString();

    void setStringCap(std::size_t cap) { stringCap_ = cap; }
    std::size_t stringCap() const { return stringCap_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    // Throws unless every byte was read, so trailing garbage is caught.
    void expectEnd() const;

private:
    std::uint64_t readLittle(int size, const char* what);
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t stringCap_;
};

struct DecodedRecord {
    std::uint32_t version = 0;
    std::string payload;
};

// CRC-32 with the IEEE polynomial (reflected 0xEDB88320, initial and final xor 0xFFFFFFFF).
std::uint32_t crc32(std::string_view bytes);

// magic must be exactly 4 bytes (std::invalid_argument otherwise).
std::string encodeRecord(std::string_view magic, std::uint32_t version, std::string_view payload);
// Accepts versions 1 to maxVersion and payloads up to maxPayload bytes; otherwise, and for a truncated,
// over-long or damaged record, throws FormatError saying which.
DecodedRecord decodeRecord(std::string_view bytes, std::string_view magic, std::uint32_t maxVersion,
                           std::size_t maxPayload = defaultRecordPayloadCap);

// encodeRecord then atomicWrite.
bool writeRecordFile(const std::filesystem::path& path, std::string_view magic, std::uint32_t version,
                     std::string_view payload);
// A missing file gives nullopt quietly; an unreadable or undecodable one logs an error naming the
// file and the fault, and gives nullopt.
std::optional<DecodedRecord> readRecordFile(const std::filesystem::path& path, std::string_view magic,
                                            std::uint32_t maxVersion, std::size_t maxPayload = defaultRecordPayloadCap);

} // namespace engine
