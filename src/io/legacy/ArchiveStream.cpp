#include "io/legacy/ArchiveStream.h"

#include <cmath>
#include <cstring>

#include "core/angles/AngleValue.h"
#include "core/text/Encoding.h"
#include "core/text/Format.h"

namespace {

template <typename T>
T LittleEndian(std::string_view bytes) {
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return value;
}

template <typename T>
void AppendLittleEndian(std::string& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string_view CArchiveReader::Take(size_t count) {
    if (count > Remaining()) throw CArchiveError();
    std::string_view part = m_Bytes.substr(m_nPos, count);
    m_nPos += count;
    return part;
}

uint8_t CArchiveReader::ReadU8() { return static_cast<uint8_t>(Take(1)[0]); }

uint16_t CArchiveReader::ReadU16() { return LittleEndian<uint16_t>(Take(2)); }

uint32_t CArchiveReader::ReadU32() { return LittleEndian<uint32_t>(Take(4)); }

double CArchiveReader::ReadDouble() {
    uint64_t bits = LittleEndian<uint64_t>(Take(8));
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string CArchiveReader::ReadString() {
    size_t length = ReadU8();
    if (length == 0xFF) {
        length = ReadU16();
        if (length == 0xFFFF) length = ReadU32();
    }
    return Cp1251ToUtf8(Take(length));
}

CAngleValue CArchiveReader::ReadAngle() {
    uint16_t degrees = ReadU16();
    uint16_t minutes = ReadU16();
    double seconds = ReadDouble();
    // Seconds that are not a number would spread into every computation and written file.
    if (!std::isfinite(seconds)) seconds = 0.0;
    CAngleValue angle;
    angle.SetDms(degrees, minutes, seconds);
    return angle;
}

void CArchiveWriter::WriteU16(uint16_t value) { AppendLittleEndian(m_Bytes, value); }

void CArchiveWriter::WriteU32(uint32_t value) { AppendLittleEndian(m_Bytes, value); }

void CArchiveWriter::WriteDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    AppendLittleEndian(m_Bytes, bits);
}

void CArchiveWriter::WriteString(std::string_view utf8) {
    if (m_strUnwritable.empty())
        if (const std::string missing = FirstNonCp1251Character(utf8); !missing.empty())
            m_strUnwritable = Format(kNotCp1251, utf8, missing);
    std::string bytes = Utf8ToCp1251(utf8);
    if (bytes.size() < 0xFF) {
        WriteU8(static_cast<uint8_t>(bytes.size()));
    } else if (bytes.size() < 0xFFFF) {
        WriteU8(0xFF);
        WriteU16(static_cast<uint16_t>(bytes.size()));
    } else {
        WriteU8(0xFF);
        WriteU16(0xFFFF);
        WriteU32(static_cast<uint32_t>(bytes.size()));
    }
    m_Bytes += bytes;
}

void CArchiveWriter::WriteAngle(const CAngleValue& angle) {
    // The form holds unsigned 16-bit degrees; anything outside is written as the same direction
    // within one turn rather than cut to 16 bits, which would turn it elsewhere.
    int32_t degrees = angle.m_nDegrees;
    if (degrees < 0 || degrees > 0xFFFF) degrees = (degrees % 360 + 360) % 360;
    WriteU16(static_cast<uint16_t>(degrees));
    WriteU16(angle.m_nMinutes);
    // Seconds that are not a number (an angle that does not exist, SetUndefined: 0° 0') are
    // written as zero, as reading takes them back: the form has no way to say "no value".
    WriteDouble(angle.IsDefined() ? angle.m_dSeconds : 0.0);
}
