#pragma once
// Little-endian binary archives: the reading side over a byte buffer and the writing side into
// one. Strings carry a length prefix of 1, 3 or 7 bytes (a byte below 0xFF; 0xFF and a 16-bit
// length below 0xFFFF; 0xFF, 0xFFFF and a 32-bit length) followed by Windows-1251 bytes, which
// are converted to and from the program's UTF-8. Reading past the end, or a length that runs
// past it, throws CArchiveError, so a malformed archive stops with a clear message and never
// reads outside the buffer.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class CAngleValue;

inline constexpr const char* kArchiveDamaged = "Файл поврежден или имеет неизвестный формат.";

class CArchiveError : public std::runtime_error {
public:
    CArchiveError() : std::runtime_error(kArchiveDamaged) {}
};

class CArchiveReader {
public:
    explicit CArchiveReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool AtEnd() const { return m_nPos >= m_Bytes.size(); }
    size_t Remaining() const { return m_Bytes.size() - m_nPos; }
    size_t Position() const { return m_nPos; }

    uint8_t ReadU8();
    uint16_t ReadU16();
    int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
    uint32_t ReadU32();
    int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
    double ReadDouble();
    std::string ReadString();
    // Unsigned 16-bit degrees, unsigned 16-bit minutes, double seconds; normalised after reading.
    CAngleValue ReadAngle();

private:
    std::string_view Take(size_t count);

    std::string_view m_Bytes;
    size_t m_nPos = 0;
};

class CArchiveWriter {
public:
    const std::string& Bytes() const { return m_Bytes; }

    void WriteU8(uint8_t value) { m_Bytes.push_back(static_cast<char>(value)); }
    void WriteU16(uint16_t value);
    void WriteI16(int16_t value) { WriteU16(static_cast<uint16_t>(value)); }
    void WriteU32(uint32_t value);
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteDouble(double value);
    // Takes UTF-8 and writes Windows-1251 with the shortest length prefix.
    void WriteString(std::string_view utf8);
    // The first string the code page could not hold (written with "?" in its place), with the
    // character it lacked: kNotCp1251 filled; empty when every string was written faithfully.
    const std::string& GetUnwritable() const { return m_strUnwritable; }
    void WriteAngle(const CAngleValue& angle);

private:
    std::string m_Bytes;
    std::string m_strUnwritable;
};
