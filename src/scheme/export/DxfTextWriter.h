#pragma once
// CDxfTextWriter: dxflib's writer of DXF group codes and values, keeping the text in memory. The
// library's own writer opens a file itself and never tells when writing it failed; with the text
// in hand, the export writes the file safely (a temporary file renamed over the target) and
// tests read it without a file. Numbers are written without regard to the locale.

#include <dl_writer_ascii.h>

#include <string>

class CDxfTextWriter : public DL_WriterA {
public:
    explicit CDxfTextWriter(DL_Codes::version version);

    void dxfReal(int code, double value) const override;
    void dxfInt(int code, int value) const override;
    void dxfHex(int code, int value) const override;
    void dxfString(int code, const char* value) const override;
    void dxfString(int code, const std::string& value) const override;

    const std::string& Text() const { return m_strText; }

private:
    void Code(int code) const;

    mutable std::string m_strText;
};
