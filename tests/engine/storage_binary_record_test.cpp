/*
 * Checks a binary record format in three layers: typed values in a payload, a frame around that
 * payload, and the frame stored as a file. Values must be read in the order and with the types
 * they were written, since the payload does not name them. encodeRecord adds magic, version,
 * length and a CRC-32 checksum, and decodeRecord checks them before it hands the payload back.
 * Damaged bytes surface as FormatError there, while readRecordFile turns them into an empty result
 * and a log line.
 */
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/binary_record.hpp"
#include "storage_temp_folder.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

// The reads in RoundTripEveryType must follow this order. The fixed-width values take 33 bytes,
// the first string 4 + 13 and the empty one 4, so the payload is 54 bytes long.
std::string samplePayload() {
    RecordWriter w;
    w.writeU8(0xAB);
    w.writeU16(0xBEEF);
    w.writeU32(0xDEADBEEFu);
    w.writeI32(-123456);
    w.writeI64(std::numeric_limits<std::int64_t>::min());
    w.writeF32(-0.25f);
    w.writeF64(1.0 / 3.0);
    w.writeBool(true);
    w.writeBool(false);
    w.writeString("Level 1-2 \xe2\x98\x85");
    w.writeString("");
    return w.take();
}

TEST(RecordValues, RoundTripEveryType) {
    std::string payload = samplePayload();
    RecordReader r(payload);
    EXPECT_EQ(r.readU8(), 0xAB);
    EXPECT_EQ(r.readU16(), 0xBEEF);
    EXPECT_EQ(r.readU32(), 0xDEADBEEFu);
    EXPECT_EQ(r.readI32(), -123456);
    EXPECT_EQ(r.readI64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.readF32(), -0.25f);
    EXPECT_EQ(r.readF64(), 1.0 / 3.0);
    EXPECT_TRUE(r.readBool());
    EXPECT_FALSE(r.readBool());
    EXPECT_EQ(r.readString(), "Level 1-2 \xe2\x98\x85");
    EXPECT_EQ(r.readString(), "");
    EXPECT_TRUE(r.atEnd());
    EXPECT_NO_THROW(r.expectEnd());
}

TEST(RecordValues, LayoutIsLittleEndianFixedWidth) {
    RecordWriter w;
    w.writeU16(0x0102);
    w.writeI32(-2);
    w.writeF32(1.0f);
    w.writeBool(true);
    w.writeString("ab");
    // Low byte first: -2 is stored as fe ff ff ff and 1.0f, 0x3f800000, as 00 00 80 3f. The sizes
    // add up to 2 + 4 + 4 + 1 + 4 + 2 = 17, given explicitly because the literal holds zeros. It
    // is split before ab since a and b are hex digits and would be taken into the \x00 escape.
    EXPECT_EQ(w.bytes(), std::string("\x02\x01"
                                     "\xfe\xff\xff\xff"
                                     "\x00\x00\x80\x3f"
                                     "\x01"
                                     "\x02\x00\x00\x00"
                                     "ab",
                                     17));
}

TEST(RecordValues, BadReadsThrowWithTheirOwnMessage) {
    struct Case {
        const char* label;
        std::string bytes;
        std::function<void(RecordReader&)> read;
        const char* message;
    };
    // The length ff ff ff ff has no body behind it, yet the cap is what gets reported, so the
    // length is judged before the body is looked for. In the UTF-8 rows the length is right and
    // the text is wrong: c3 needs a continuation byte and gets 28, c0 af spells a slash in two
    // bytes, and e2 opens a three-byte character that is cut off.
    const std::vector<Case> cases = {
        {"u32 past the end", std::string("\x01\x02\x03", 3), [](RecordReader& r) { r.readU32(); }, "ends inside a u32"},
        {"f64 past the end", std::string(7, '\0'), [](RecordReader& r) { r.readF64(); }, "ends inside a f64"},
        {"u8 on empty", "", [](RecordReader& r) { r.readU8(); }, "ends inside a u8"},
        {"bool not 0 or 1", "\x02", [](RecordReader& r) { r.readBool(); }, "bool at byte 0 holds 2"},
        {"string length cut", std::string("\x05\x00", 2), [](RecordReader& r) { r.readString(); },
         "ends inside a string length"},
        {"string body cut",
         std::string("\x05\x00\x00\x00"
                     "abc",
                     7),
         [](RecordReader& r) { r.readString(); }, "ends inside a string"},
        {"string over the cap",
         std::string("\x05\x00\x00\x00"
                     "abcde",
                     9),
         [](RecordReader& r) {
             r.setStringCap(4);
             r.readString();
         },
         "over the limit of 4"},
        {"huge length claimed", std::string("\xff\xff\xff\xff", 4), [](RecordReader& r) { r.readString(); },
         "over the limit of 1048576"},
        {"invalid utf-8", std::string("\x02\x00\x00\x00\xc3\x28", 6), [](RecordReader& r) { r.readString(); },
         "not valid UTF-8"},
        {"overlong utf-8", std::string("\x02\x00\x00\x00\xc0\xaf", 6), [](RecordReader& r) { r.readString(); },
         "not valid UTF-8"},
        {"utf-8 cut mid character",
         std::string("\x02\x00\x00\x00"
                     "a\xe2",
                     6),
         [](RecordReader& r) { r.readString(); }, "not valid UTF-8"},
        {"trailing bytes", std::string("\x01\x02", 2),
         [](RecordReader& r) {
             r.readU8();
             r.expectEnd();
         },
         "1 unread bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordReader r(c.bytes);
        // Caught by hand so that the message can be checked as well as the type.
        try {
            c.read(r);
            ADD_FAILURE() << "no FormatError";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(RecordValues, StringAtTheCapIsAcceptedOneOverIsNot) {
    // The cap is inclusive: 3 bytes pass, 4 do not. The refused write leaves the first string
    // readable.
    RecordWriter w(3);
    w.writeString("abc");
    EXPECT_THROW(w.writeString("abcd"), FormatError);
    RecordReader r(w.bytes(), 3);
    EXPECT_EQ(r.readString(), "abc");
}

TEST(RecordChecksum, MatchesStandardCrc32) {
    EXPECT_EQ(crc32(""), 0u);
    // The customary check value of CRC-32, its result for the digits 1 to 9.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(RecordFraming, RoundTripIsEqual) {
    std::string payload = samplePayload();
    std::string bytes = encodeRecord("SAVE", 2, payload);
    // A 12-byte header, the payload and a 4-byte checksum: with 54 bytes of payload that makes 70.
    EXPECT_EQ(bytes.size(), 12 + payload.size() + 4);
    EXPECT_EQ(bytes.substr(0, 4), "SAVE");
    DecodedRecord rec = decodeRecord(bytes, "SAVE", 2);
    EXPECT_EQ(rec.version, 2u);
    EXPECT_EQ(rec.payload, payload);
    EXPECT_EQ(decodeRecord(encodeRecord("SAVE", 1, ""), "SAVE", 3).payload, ""); // older versions still read
}

TEST(RecordFraming, EachDamageIsRejectedWithItsOwnError) {
    const std::string payload = samplePayload();
    const std::string good = encodeRecord("SAVE", 2, payload);
    auto withByte = [&](std::size_t at, char value) {
        std::string b = good;
        b[at] = value;
        return b;
    };
    struct Case {
        const char* label;
        std::string bytes;
        const char* message;
    };
    // Offset 12 + 3 is the fourth payload byte, where the u32 starts. Offset 11 is the top byte of
    // the little-endian length, and 0x7f there claims over two billion bytes against a limit of
    // 65536. The version rows are encoded afresh, so the version is their one defect: 1 up to the
    // 2 passed in is accepted.
    const std::vector<Case> cases = {
        {"truncated by a byte", good.substr(0, good.size() - 1), "record truncated"},
        {"truncated into the header", good.substr(0, 7), "record truncated"},
        {"empty", "", "record truncated"},
        {"payload byte flipped", withByte(12 + 3, static_cast<char>(good[12 + 3] ^ 0x01)), "checksum mismatch"},
        {"checksum byte flipped", withByte(good.size() - 1, static_cast<char>(good.back() ^ 0x80)),
         "checksum mismatch"},
        {"wrong magic", withByte(0, 'X'), "wrong magic 'XAVE', expected 'SAVE'"},
        {"next version", encodeRecord("SAVE", 3, payload), "unknown version 3"},
        {"version zero", encodeRecord("SAVE", 0, payload), "unknown version 0"},
        {"length over the limit", withByte(11, '\x7f'), "bad payload length"},
        {"bytes after the checksum", good + "x", "bad payload length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            decodeRecord(c.bytes, "SAVE", 2, 64 * 1024);
            ADD_FAILURE() << "no FormatError";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(RecordFraming, StringOverTheCapInsideAGoodRecordIsRejected) {
    RecordWriter w;
    w.writeString(std::string(100, 'x'));
    // The writer's default cap lets 100 bytes through and the frame passes its checks; the
    // reader's cap of 64 is what rejects the string.
    DecodedRecord rec = decodeRecord(encodeRecord("SAVE", 1, w.bytes()), "SAVE", 1);
    RecordReader r(rec.payload, 64);
    EXPECT_THROW(r.readString(), FormatError);
}

// A magic of the wrong length is a mistake in the call, not damaged data, hence invalid_argument
// in place of FormatError.
TEST(RecordFraming, MagicMustBeFourBytes) {
    EXPECT_THROW(encodeRecord("SAV", 1, ""), std::invalid_argument);
    EXPECT_THROW(decodeRecord(encodeRecord("SAVE", 1, ""), "SAVES", 1), std::invalid_argument);
}

class RecordFileTest : public testing::TempFolderTest {
protected:
    void TearDown() override {
        AtomicWriteFaults::failBeforeRename = false;
        TempFolderTest::TearDown();
    }
};

TEST_F(RecordFileTest, WriteThenReadGivesThePayload) {
    auto p = dir / "Slot1.save";
    ASSERT_TRUE(writeRecordFile(p, "SAVE", 1, "payload"));
    LogCapture log;
    auto rec = readRecordFile(p, "SAVE", 1);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->payload, "payload");
    EXPECT_EQ(log.lines().size(), 0u);
}

// Damage is logged with the file's name and the reason, absence not at all. One LogCapture spans
// the whole test, so the error counts add up: 1 after the cut file, 2 after the huge one.
TEST_F(RecordFileTest, MissingIsQuietCorruptIsLogged) {
    LogCapture log;
    EXPECT_EQ(readRecordFile(dir / "absent.save", "SAVE", 1), std::nullopt);
    EXPECT_EQ(log.lines().size(), 0u);

    std::string bytes = encodeRecord("SAVE", 1, "payload");
    writeRaw(dir / "cut.save", bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(readRecordFile(dir / "cut.save", "SAVE", 1), std::nullopt);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "cut.save"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "truncated"));

    // Far larger than any payload allowed: refused before it is read.
    writeRaw(dir / "huge.save", std::string(200, 'x'));
    // With 100 bytes of payload allowed, a whole record can take 12 + 100 + 4 = 116 bytes, so 200
    // is too many.
    EXPECT_EQ(readRecordFile(dir / "huge.save", "SAVE", 1, 100), std::nullopt);
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST_F(RecordFileTest, FailedWriteKeepsThePreviousGoodRecord) {
    auto p = dir / "Slot1.save";
    ASSERT_TRUE(writeRecordFile(p, "SAVE", 1, "old"));
    // The failure comes before the rename, so Slot1.save still holds the complete earlier record.
    AtomicWriteFaults::failBeforeRename = true;
    LogCapture log;
    EXPECT_FALSE(writeRecordFile(p, "SAVE", 1, "new"));
    AtomicWriteFaults::failBeforeRename = false;
    auto rec = readRecordFile(p, "SAVE", 1);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->payload, "old");
}

} // namespace
} // namespace engine
