// The primitives of the binary archives: byte order, the three string length forms both ways,
// Windows-1251 text, the 12-byte angle, and reading past the end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/angles/AngleValue.h"
#include "io/legacy/ArchiveStream.h"

namespace {

// Builds a byte string from a list of ints, narrowing each to one char, so expected archive bytes
// above 0x7F can be written as plain numbers.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace

TEST(ArchiveStreamTest, IntegersAndDoublesAreLittleEndian) {
    CArchiveWriter writer;
    writer.WriteU8(0xAB);
    writer.WriteU16(0x1234);
    writer.WriteI16(-2);
    writer.WriteU32(0xA1B2C3D4);
    writer.WriteI32(-5);
    writer.WriteDouble(1.0);
    // Every value is stored lowest byte first. 0x1234 becomes 34 12, -2 as 16 bits is FE FF,
    // 0xA1B2C3D4 becomes D4 C3 B2 A1, -5 as 32 bits is FB FF FF FF, and the IEEE 754 double 1.0
    // (0x3FF0000000000000) becomes six zero bytes then F0 3F. That makes 1+2+2+4+4+8 = 21 bytes.
    const std::string expected =
        Bytes({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1, 0xFB, 0xFF, 0xFF, 0xFF,
               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F});
    ASSERT_EQ(writer.Bytes(), expected);

    // The reader has no type tags, so the reads must follow the writer's order exactly. Reading
    // the same bytes back in that order must give each value unchanged.
    CArchiveReader reader(expected);
    EXPECT_EQ(reader.ReadU8(), 0xAB);
    EXPECT_EQ(reader.ReadU16(), 0x1234);
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadU32(), 0xA1B2C3D4u);
    EXPECT_EQ(reader.ReadI32(), -5);
    EXPECT_EQ(reader.ReadDouble(), 1.0);
    // Both checks must hold, so that no trailing byte is left unconsumed.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.Remaining(), 0u);
}

// The writer takes the shortest prefix; each prefix carries exactly the length it says.
TEST(ArchiveStreamTest, StringLengthFormsBothWays) {
    // One boundary case: the string length and the exact length prefix the writer must emit for
    // it.
    struct Case {
        size_t m_nLength;
        std::string m_strPrefix;
    };
    // 254 is the largest one-byte length, because 0xFF is the escape. 255 therefore needs 0xFF
    // plus a 16-bit length. 65535 is itself the 16-bit escape, so it needs 0xFF FFFF plus a 32-bit
    // length. 70000 = 0x00011170 gives 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {256, Bytes({0xFF, 0x00, 0x01})},
        {65534, Bytes({0xFF, 0xFE, 0xFF})},
        {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nLength);
        const std::string text(c.m_nLength, 'q');
        CArchiveWriter writer;
        writer.WriteString(text);
        writer.WriteU8(0x5A);  // what follows must stay in place
        // Total size is prefix, text and the one trailing byte. For 256 that is 3 + 256 + 1 = 260.
        ASSERT_EQ(writer.Bytes().size(), c.m_strPrefix.size() + c.m_nLength + 1);
        EXPECT_EQ(writer.Bytes().substr(0, c.m_strPrefix.size()), c.m_strPrefix);

        // Reading the string back must consume exactly its prefix and text, leaving the trailing
        // 0x5A as the next byte.
        CArchiveReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.ReadU8(), 0x5A);
        EXPECT_TRUE(reader.AtEnd());
    }
}

// A longer prefix than needed is still a valid archive string.
TEST(ArchiveStreamTest, LongerPrefixesThanNeededRead) {
    // In the first string, 0xFF escapes to a 16-bit length of 2 that would fit in one byte. In the
    // second, 0xFF FFFF escapes to a 32-bit length of 3.
    const std::string threeBytes = Bytes({0xFF, 0x02, 0x00}) + "ab";
    const std::string sevenBytes = Bytes({0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}) + "xyz";
    CArchiveReader first(threeBytes);
    EXPECT_EQ(first.ReadString(), "ab");
    CArchiveReader second(sevenBytes);
    EXPECT_EQ(second.ReadString(), "xyz");
}

TEST(ArchiveStreamTest, StringsAreWindows1251OnTheWayOut) {
    CArchiveWriter writer;
    writer.WriteString("Пункт №1");
    // "П" is 0xCF, "№" is 0xB9: one byte each.
    ASSERT_EQ(writer.Bytes(), Bytes({8, 0xCF, 0xF3, 0xED, 0xEA, 0xF2, ' ', 0xB9, '1'}));
    // Reading converts the single-byte text back into the same UTF-8 string that was written.
    CArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), "Пункт №1");
}

TEST(ArchiveStreamTest, AngleIsTwelveBytesAndNormalisedOnReading) {
    CAngleValue angle;
    angle.SetDms(123, 45, 6.5);
    CArchiveWriter writer;
    writer.WriteAngle(angle);
    // 12 bytes are a 16-bit degrees field, a 16-bit minutes field and an 8-byte double for the
    // seconds.
    ASSERT_EQ(writer.Bytes().size(), 12u);
    // Degrees 123 and minutes 45 each fit in the low byte of their little-endian 16-bit field.
    EXPECT_EQ(writer.Bytes().substr(0, 4), Bytes({123, 0, 45, 0}));

    CArchiveReader reader(writer.Bytes());
    const CAngleValue read = reader.ReadAngle();
    EXPECT_EQ(read.m_nDegrees, 123);
    EXPECT_EQ(read.m_nMinutes, 45);
    EXPECT_EQ(read.m_dSeconds, 6.5);

    // Seconds below the tolerance read as exactly 0.
    CArchiveWriter tiny;
    // The angle is built field by field instead of through WriteAngle, so the seconds value
    // reaches the archive exactly as given.
    tiny.WriteU16(10);
    tiny.WriteU16(0);
    tiny.WriteDouble(0.000004);
    CArchiveReader tinyReader(tiny.Bytes());
    EXPECT_EQ(tinyReader.ReadAngle().m_dSeconds, 0.0);
}

// Seconds that are not a number would reach every computation: they read as 0.
TEST(ArchiveStreamTest, NonFiniteSecondsReadAsZero) {
    // NaN, +infinity and -infinity are each checked; degrees and minutes must survive untouched.
    for (double seconds : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
        CArchiveWriter writer;
        writer.WriteU16(45);
        writer.WriteU16(30);
        writer.WriteDouble(seconds);
        CArchiveReader reader(writer.Bytes());
        const CAngleValue angle = reader.ReadAngle();
        EXPECT_EQ(angle.m_nDegrees, 45);
        EXPECT_EQ(angle.m_nMinutes, 30);
        EXPECT_EQ(angle.m_dSeconds, 0.0);
    }
}

// Degrees the unsigned 16-bit field cannot hold are written as the same direction in one turn.
TEST(ArchiveStreamTest, DegreesOutsideTheFieldAreWrittenWithinOneTurn) {
    struct Case {
        int32_t m_nDegrees;
        uint16_t m_nWritten;
    };
    // Values within 0..65535 are written as they are, even 370 and 65535. Others are reduced into
    // one turn: 65556 - 182*360 = 36, -10 + 360 = 350, -730 + 3*360 = 350.
    const Case cases[] = {{0, 0}, {359, 359}, {370, 370}, {65535, 65535}, {65536 + 20, 36},
                          {-10, 350}, {-730, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_nDegrees);
        CAngleValue angle;
        angle.m_nDegrees = c.m_nDegrees;
        angle.m_nMinutes = 7;
        CArchiveWriter writer;
        writer.WriteAngle(angle);
        CArchiveReader reader(writer.Bytes());
        // The two 16-bit fields are read raw rather than through ReadAngle, so the check sees
        // exactly what the writer stored.
        EXPECT_EQ(reader.ReadU16(), c.m_nWritten);
        EXPECT_EQ(reader.ReadU16(), 7);
    }
}

// Every read that runs past the end throws, and never reads outside the buffer.
TEST(ArchiveStreamTest, ReadingPastTheEndThrows) {
    struct Case {
        const char* m_szWhat;
        std::string m_strBytes;
        // A captureless lambda converts to this plain function pointer, which lets the table hold
        // one read action per case.
        void (*m_pRead)(CArchiveReader&);
    };
    // The length cases are a one-byte length of 5 with only 4 bytes following, and 0xFF with only
    // one of the two 16-bit length bytes. Then 0xFF FFFF with two of the four 32-bit bytes, and a
    // 32-bit length of 0xFFFFFFFF with a single byte of text.
    const Case cases[] = {
        {"u8 of nothing", "", [](CArchiveReader& r) { r.ReadU8(); }},
        {"u16 of one byte", Bytes({1}), [](CArchiveReader& r) { r.ReadU16(); }},
        {"u32 of three bytes", Bytes({1, 2, 3}), [](CArchiveReader& r) { r.ReadU32(); }},
        {"double of seven bytes", Bytes({1, 2, 3, 4, 5, 6, 7}), [](CArchiveReader& r) { r.ReadDouble(); }},
        {"angle of eleven bytes", std::string(11, '\0'), [](CArchiveReader& r) { r.ReadAngle(); }},
        {"string without prefix", "", [](CArchiveReader& r) { r.ReadString(); }},
        {"string longer than the data", Bytes({5}) + "abcd", [](CArchiveReader& r) { r.ReadString(); }},
        {"cut 16-bit length", Bytes({0xFF, 0x01}), [](CArchiveReader& r) { r.ReadString(); }},
        {"cut 32-bit length", Bytes({0xFF, 0xFF, 0xFF, 0x01, 0x00}), [](CArchiveReader& r) { r.ReadString(); }},
        {"huge 32-bit length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + "x",
         [](CArchiveReader& r) { r.ReadString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_szWhat);
        CArchiveReader reader(c.m_strBytes);
        EXPECT_THROW(c.m_pRead(reader), CArchiveError);
    }
    // EXPECT_THROW checks only the type, so the message is checked here on one short read.
    CArchiveReader reader(Bytes({1, 2, 3}));
    try {
        reader.ReadU32();
        // Reached only if ReadU32 returned despite having three of its four bytes.
        FAIL() << "no error";
    } catch (const CArchiveError& error) {
        EXPECT_STREQ(error.what(), kArchiveDamaged);
    }
}
